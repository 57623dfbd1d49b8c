#pragma once

#include "runtime/host/host.h"

#include <jni.h>

#include <stdexcept>
#include <string>

namespace posy {

/// The Java side lacks a class or a method, or threw. The message is its exception's.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A phone's host: it calls the static methods of one Java class. That class answers, from any thread, through
///
///     static native void sendMessage(String object, String method, String argument);
///
/// One exists at a time, and is made, called and destroyed on the thread that `java` belongs to.
class JniHost final : public Host {
public:
    /// Talks to the class that the build setting POSY_BRIDGE_CLASS names.
    explicit JniHost(JNIEnv& java);
    JniHost(JNIEnv& java, std::string className);
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;
    ~JniHost() override;

    bool HasBridge() const override { return true; }
    /// The method is chosen by the types of the arguments and of `fallback`. A null string reads as "".
    HostValue Call(const HostCall& call, HostValue fallback) override;

private:
    static void JNICALL SendMessage(JNIEnv* java, jclass, jstring object, jstring method, jstring argument);
    static void SetReceiver(JniHost* host);

    // A native method has no instance, and may be called after the host is gone.
    static inline std::mutex s_receiverMutex;
    static inline JniHost* s_receiver = nullptr;

    JNIEnv& m_java;
    jclass m_class = nullptr;
};

} // namespace posy
