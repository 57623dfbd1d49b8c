/*
 * Answers both questions from what the kernel reports, without contacting the holder: a netlink
 * dump of Unix sockets for a bound name, and `/proc/locks` joined with the locking process's
 * `status` for a file. Both compare the owner with this process's effective user, and a query that
 * fails counts as no such holder.
 */
#include "runtime/host/store/lock_holders.h"

#include <fmt/format.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace posy {
namespace {

/// The users of the sockets bound to the name, asked of the system's own list of sockets.
class SocketList {
public:
    SocketList() : m_list(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~SocketList() {
        if (m_list >= 0)
            close(m_list);
    }
    SocketList(const SocketList&) = delete;
    SocketList& operator=(const SocketList&) = delete;

    // Sends one dump request, then reads the answer part by part until `ReadPart` reports its end,
    // even after a match.
    bool HasHolderOf(std::string_view name, uid_t user) {
        struct {
            nlmsghdr header;
            unix_diag_req request;
        } ask{};
        ask.header = {sizeof ask, SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST | NLM_F_DUMP, 0, 0};
        ask.request.sdiag_family = AF_UNIX;
        // Each bit selects a socket state, so a bound socket is listed whether or not it listens.
        ask.request.udiag_states = ~0u;
        ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
        if (m_list < 0 || send(m_list, &ask, sizeof ask, 0) != sizeof ask)
            return false;
        // An abstract address begins with a zero byte, which the kernel reports as part of the
        // name: "ab" is compared as three bytes.
        m_abstract = '\0' + std::string(name);
        bool found = false;
        for (bool more = true; more;)
            more = ReadPart(user, found);
        return found;
    }

private:
    /// Reads one part of the answer, and tells whether more follow.
    bool ReadPart(uid_t user, bool& found) {
        alignas(nlmsghdr) std::array<char, 32 << 10> part;
        ssize_t size = recv(m_list, part.data(), part.size(), 0);
        if (size <= 0)
            return false;
        // One part can hold several messages; `NLMSG_NEXT` also lowers `size`, which ends the
        // loop.
        for (auto* each = reinterpret_cast<nlmsghdr*>(part.data()); NLMSG_OK(each, size);
             each = NLMSG_NEXT(each, size)) {
            if (each->nlmsg_type == NLMSG_DONE || each->nlmsg_type == NLMSG_ERROR)
                return false;
            found = found || IsHolder(*each, user);
        }
        return true;
    }

    bool IsHolder(const nlmsghdr& message, uid_t user) const {
        const auto* socket = static_cast<const unix_diag_msg*>(NLMSG_DATA(&message));
        // The length left for attributes is signed, so that a message too short for its fixed part
        // gives a negative number and `RTA_OK` stops at once.
        auto size = static_cast<int>(message.nlmsg_len - NLMSG_LENGTH(sizeof *socket));
        std::optional<std::string_view> bound;
        std::optional<uid_t> owner;
        for (auto* field = reinterpret_cast<const rtattr*>(socket + 1); RTA_OK(field, size);
             field = RTA_NEXT(field, size)) {
            if (field->rta_type == UNIX_DIAG_NAME)
                bound = std::string_view(static_cast<const char*>(RTA_DATA(field)), RTA_PAYLOAD(field));
            if (field->rta_type == UNIX_DIAG_UID && RTA_PAYLOAD(field) >= sizeof(std::uint32_t)) {
                std::uint32_t uid = 0;
                std::memcpy(&uid, RTA_DATA(field), sizeof uid);
                owner = uid;
            }
        }
        // An attribute that was absent leaves its optional empty, which equals no value, so both
        // must be present and match.
        return bound == m_abstract && owner == user;
    }

    int m_list;
    std::string m_abstract;
};

/// The effective user of a process, where the system shows it.
std::optional<uid_t> UserOf(long process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string label;
        uid_t real = 0, effective = 0;
        // The line gives the real user first: "Uid: 1000 0" yields 0.
        if (fields >> label && label == "Uid:" && fields >> real >> effective)
            return effective;
    }
    return std::nullopt;
}

} // namespace

bool IsNameHeldByThisUser(std::string_view name) {
    return SocketList().HasHolderOf(name, geteuid());
}

/// The system lists each lock with the process that took it and the file, by its device and number.
bool IsFileLockedByThisUser(int file) {
    struct stat held {};
    if (fstat(file, &held) != 0)
        return false;
    // Spelled as `/proc/locks` does, with hexadecimal device numbers and a decimal inode: device
    // 8, 17 and inode 5678 give "08:11:5678".
    const std::string device = fmt::format("{:02x}:{:02x}:{}", major(held.st_dev), minor(held.st_dev), held.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, lockedFile;
        long process = 0;
        // A waiter's line has "->" before its kind, so it fails the "FLOCK" test. A process that
        // has ended has no user to match.
        if (fields >> number >> kind >> advisory >> mode >> process >> lockedFile && kind == "FLOCK" &&
            lockedFile == device && UserOf(process) == geteuid())
            return true;
    }
    return false;
}

} // namespace posy
