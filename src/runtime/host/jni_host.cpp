/*
 * Turns a `HostCall` into a static Java call, and Java's answers into `HostMessage`s. On the way
 * out, the types of the arguments and of the fallback form a JNI signature that finds the method,
 * and the fallback's type also picks the JNI call that runs it. A Java exception there becomes a
 * `JavaError`. On the way in, the native method that the constructor registers copies its strings
 * and posts them to the host in `s_receiver`, which a mutex guards against the host's destruction.
 */
#include "runtime/host/jni_host.h"

#include <algorithm>
#include <array>

namespace posy {
namespace {

/// Frees the local references made during its life. The frame thread never returns to Java, which would do so.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : m_java(java) {
        // The capacity is what Java guarantees to the frame. A text argument takes four: its
        // bytes, the String class, the encoding's name and the string.
        constexpr jint kCapacity = 64;
        if (java.PushLocalFrame(kCapacity) != JNI_OK)
            throw std::bad_alloc();
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { m_java.PopLocalFrame(nullptr); }

private:
    JNIEnv& m_java;
};

// Texts cross as bytes: JNI's own string functions use a variant of UTF-8 that breaks characters beyond U+FFFF.

std::string FromJava(JNIEnv& java, jobject text) {
    if (!text)
        return "";
    jmethodID getBytes = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF("UTF-8")));
    if (java.ExceptionCheck())
        return "";
    const jsize size = java.GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    java.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

void ThrowIfJavaThrew(JNIEnv& java, const std::string& doing) {
    jthrowable thrown = java.ExceptionOccurred();
    if (!thrown)
        return;
    // JNI forbids most calls while an exception is pending, so it is cleared before `toString` is
    // looked up.
    java.ExceptionClear();
    jmethodID toString = java.GetMethodID(java.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    jobject description = java.CallObjectMethod(thrown, toString);
    java.ExceptionClear();
    throw JavaError(doing + ": " + FromJava(java, description));
}

jobject ToJavaString(JNIEnv& java, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(size);
    // Checked before the array is used, as it is null when Java has no memory for it.
    ThrowIfJavaThrew(java, "Passing a text");
    java.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = java.FindClass("java/lang/String");
    jmethodID construct = java.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return java.NewObject(string, construct, bytes, java.NewStringUTF("UTF-8"));
}

jvalue ToJava(JNIEnv& java, const HostValue& value) {
    jvalue result{};
    if (const auto* flag = std::get_if<bool>(&value))
        result.z = *flag ? JNI_TRUE : JNI_FALSE;
    else if (const auto* number = std::get_if<int>(&value))
        result.i = *number;
    else if (const auto* text = std::get_if<std::string>(&value))
        result.l = ToJavaString(java, *text);
    return result;
}

std::string Signature(const std::vector<HostValue>& arguments, const HostValue& result) {
    // In the order of the alternatives of `HostValue`, because `index()` picks the code. A string
    // and an int with a bool fallback give "(Ljava/lang/String;I)Z".
    constexpr std::array<const char*, std::variant_size_v<HostValue>> kTypeCodes{"V", "Z", "I", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const HostValue& argument : arguments)
        signature += kTypeCodes[argument.index()];
    return signature + ")" + kTypeCodes[result.index()];
}

HostValue Invoke(JNIEnv& java, jclass owner, jmethodID method, const jvalue* arguments, const HostValue& resultType) {
    if (std::holds_alternative<bool>(resultType))
        return java.CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (std::holds_alternative<int>(resultType))
        return java.CallStaticIntMethodA(owner, method, arguments);
    if (std::holds_alternative<std::string>(resultType)) {
        jobject text = java.CallStaticObjectMethodA(owner, method, arguments);
        // With an exception pending, `FromJava` may not call into Java. The null gives "", which
        // `Call` discards when it throws.
        return FromJava(java, java.ExceptionCheck() ? nullptr : text);
    }
    java.CallStaticVoidMethodA(owner, method, arguments);
    return {};
}

} // namespace

JniHost::JniHost(JNIEnv& java) : JniHost(java, POSY_BRIDGE_CLASS) {}

JniHost::JniHost(JNIEnv& java, std::string className) : m_java(java) {
    const LocalFrame frame(java);
    // `FindClass` wants slashes: "a.b.Bridge" becomes "a/b/Bridge".
    std::ranges::replace(className, '.', '/');
    jclass found = java.FindClass(className.c_str());
    ThrowIfJavaThrew(java, className);

    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod entry{name, signature, reinterpret_cast<void*>(&SendMessage)};
    java.RegisterNatives(found, &entry, 1);
    ThrowIfJavaThrew(java, className);

    // `found` ends with the local frame, so later calls need a global reference, which the
    // destructor deletes.
    m_class = static_cast<jclass>(java.NewGlobalRef(found));
    // Comes after every step that can throw, so that no message reaches a host whose construction
    // failed.
    SetReceiver(this);
}

JniHost::~JniHost() {
    // Waits for a message that is being posted; after that no thread can reach this host through
    // `s_receiver`.
    SetReceiver(nullptr);
    m_java.DeleteGlobalRef(m_class);
}

HostValue JniHost::Call(const HostCall& call, HostValue fallback) {
    const LocalFrame frame(m_java);
    const std::string signature = Signature(call.arguments, fallback);
    jmethodID method = m_java.GetStaticMethodID(m_class, call.method.c_str(), signature.c_str());
    // A missing method shows up as a Java exception, and the signature in the message tells which
    // overload was sought.
    ThrowIfJavaThrew(m_java, call.method + signature);

    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments)
        arguments.push_back(ToJava(m_java, argument));
    HostValue result = Invoke(m_java, m_class, method, arguments.data(), fallback);
    ThrowIfJavaThrew(m_java, call.method);
    return result;
}

void JniHost::SetReceiver(JniHost* host) {
    const std::lock_guard lock(s_receiverMutex);
    s_receiver = host;
}

void JniHost::SendMessage(JNIEnv* java, jclass, jstring object, jstring method, jstring argument) {
    // Uses the calling thread's own `java`, since a `JNIEnv` is valid on one thread only, and
    // copies the texts before taking the lock to hold it briefly.
    HostMessage message{FromJava(*java, object), FromJava(*java, method), FromJava(*java, argument)};
    const std::lock_guard lock(s_receiverMutex);
    // With no host the message is dropped.
    if (s_receiver)
        s_receiver->Post(std::move(message));
}

} // namespace posy
