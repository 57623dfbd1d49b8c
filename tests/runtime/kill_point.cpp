#include "runtime/kill_point.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace posy::kill_point {

int g_left = -1;
int g_tell = -1;
const char* g_endBefore = nullptr;
std::string_view g_endBeforeOn;
int g_renamesRefused = 0;

namespace {

[[noreturn]] void End(const char* operation, const char* path) {
    const std::string told = fmt::format("{} {}", operation, path);
    if (g_tell >= 0 && write(g_tell, told.data(), told.size()) < 0)
        _exit(1);
    _exit(kKilled);
}

/// Returns whether the operations are counted.
bool Before(const char* operation, const char* path) {
    if (g_endBefore && std::string_view(operation) == g_endBefore && std::string_view(path).ends_with(g_endBeforeOn))
        End(operation, path);
    if (g_left < 0)
        return false;
    if (g_left-- > 0)
        return true;
    End(operation, path);
}

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

using Open = int(const char*, int, ...);

/// Only an opening that may make a file is counted: one that makes nothing changes nothing on the disk.
int OpenCounted(Open* real, const char* path, int flags, va_list rest) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
    if (flags & O_CREAT)
        Before("create", path);
    return real(path, flags, mode);
}

} // namespace
} // namespace posy::kill_point

extern "C" {
int rename(const char* from, const char* to) noexcept {
    posy::kill_point::Before("rename", from);
    if (posy::kill_point::g_renamesRefused > 0) {
        --posy::kill_point::g_renamesRefused;
        errno = EPERM;
        return -1;
    }
    static auto* const real = posy::kill_point::Real<int(const char*, const char*)>("rename");
    return real(from, to);
}
int unlink(const char* path) noexcept {
    posy::kill_point::Before("unlink", path);
    static auto* const real = posy::kill_point::Real<int(const char*)>("unlink");
    return real(path);
}
int remove(const char* path) noexcept {
    posy::kill_point::Before("remove", path);
    static auto* const real = posy::kill_point::Real<int(const char*)>("remove");
    return real(path);
}
int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    static auto* const real = posy::kill_point::Real<posy::kill_point::Open>("open");
    const int opened = posy::kill_point::OpenCounted(real, path, flags, rest);
    va_end(rest);
    return opened;
}
// SQLite's name for it, which is the same call on this system.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
// SQLite writes every page so.
ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off_t at) {
    posy::kill_point::Before("write", "");
    static auto* const real = posy::kill_point::Real<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
    return real(descriptor, bytes, size, at);
}
// A process that ends leaves what it wrote to the next one, waited for or not, so a counted wait returns at once.
int fsync(int descriptor) {
    static auto* const real = posy::kill_point::Real<int(int)>("fsync");
    return posy::kill_point::Before("fsync", "") ? 0 : real(descriptor);
}
int fdatasync(int descriptor) {
    static auto* const real = posy::kill_point::Real<int(int)>("fdatasync");
    return posy::kill_point::Before("fdatasync", "") ? 0 : real(descriptor);
}
}
