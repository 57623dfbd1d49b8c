/*
 * Runs JniHost against a real Java machine inside the test process, with a bridge class taken from
 * the test class path. Calls go out through Call, whose second argument also sets the type of
 * result asked for. Messages from Java come back through received, but only once they are
 * delivered.
 */
#include "framework/platform/rewarded_video.h"
#include "framework/platform/sdk_manger.h"
#include "runtime/host/jni_host.h"
#include "runtime/host/simulated_device.h"
#include "runtime/scene/stage.h"

#include <gmock/gmock.h>

#include <array>

namespace posy {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The option strings are arrays because JNI takes them as non-const char pointers. The checking
// option makes the machine examine each JNI call for misuse.
JNIEnv& StartJava() {
    char classPath[] = "-Djava.class.path=" TEST_CLASS_PATH;
    char checked[] = "-Xcheck:jni";
    std::array options{JavaVMOption{classPath}, JavaVMOption{checked}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data()};
    JavaVM* machine = nullptr;
    void* java = nullptr;
    if (JNI_CreateJavaVM(&machine, &java, &arguments) != JNI_OK)
        throw std::runtime_error("Cannot start a Java machine.");
    return *static_cast<JNIEnv*>(java);
}

class JniHostTest : public ::testing::Test {
protected:
    /// A process can start only one machine.
    static JNIEnv& Java() {
        // Started on first use and kept until the process ends. A JNIEnv is valid only on its own
        // thread, so the tests must run on the thread that started it.
        static JNIEnv& java = StartJava();
        return java;
    }

    JniHost host{Java(), "posy.TestBridge"};
};

TEST_F(JniHostTest, PassesArgumentsAndResultsOfEveryType) {
    EXPECT_EQ(host.Call({"track", {"花巷 🌷"s, -7, true, false}}, {}), HostValue());
    // The 4 equals the text's code points; in UTF-16 units it would be 5, as the flower takes a
    // surrogate pair.
    EXPECT_EQ(host.Call({"tracked"}, ""s), HostValue("花巷 🌷|4|-7|true|false"s));
    EXPECT_EQ(host.Call({"isPosyLane", {"花巷"s}}, false), HostValue(true));
    EXPECT_EQ(host.Call({"isPosyLane", {""s}}, true), HostValue(false));
    EXPECT_EQ(host.Call({"negate", {42}}, 0), HostValue(-42));
    EXPECT_EQ(host.Call({"nothing"}, "unused"s), HostValue(""s));
}

TEST_F(JniHostTest, PassesFailuresOnAndStaysUsable) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<JavaError>(HasSubstr(text)); };
    EXPECT_THAT([&] { host.Call({"fail"}, ""s); }, failsWith("IllegalStateException: 商店 is closed"));
    EXPECT_THAT([&] { host.Call({"absent"}, {}); }, failsWith("absent()V"));
    // The signature follows the argument types, so a bool does not find the method that takes an
    // int.
    EXPECT_THAT([&] { host.Call({"negate", {true}}, 0); }, failsWith("NoSuchMethodError"));
    EXPECT_THAT([] { JniHost(Java(), "posy.Absent"); }, failsWith("NoClassDefFoundError"));
    EXPECT_THAT([] { JniHost(Java(), "posy.TestBridge$Mute"); }, failsWith("sendMessage"));
    // Works only if each Java exception before it was cleared, since JNI allows hardly any call
    // while one is pending.
    EXPECT_EQ(host.Call({"negate", {1}}, 0), HostValue(-1));
}

TEST_F(JniHostTest, HoldsMessagesFromAnotherThreadForTheFrame) {
    const Tracked listener;
    std::vector<std::string> heard;
    host.received.Add(listener, [&](const HostMessage& message) {
        heard.push_back(message.object + "." + message.method + ":" + message.argument);
    });
    host.Call({"purchase", {"钻石💎"s}}, {});
    // Call has returned, yet nothing is heard until Deliver runs.
    EXPECT_THAT(heard, ElementsAre());
    host.Deliver();
    EXPECT_THAT(heard, ElementsAre("sdkMangerObj.PurchaseSuccess:钻石💎", "sdkMangerObj.PurchaseFail:"));
}

TEST_F(JniHostTest, CarriesTheGamesVideoThereAndItsRewardBack) {
    SimulatedDevice device;
    // Everything but the host comes from the simulated device.
    const Context context({device.clock, *device.random, device.Store(), host, device.assets});
    SdkManger::Inst().InitData();
    bool rewarded = false;
    ASSERT_TRUE(ShowRewardedVideo([&] { rewarded = true; }));
    EXPECT_FALSE(rewarded);
    Stage::Inst().RunFrame(kFrameSeconds);
    EXPECT_TRUE(rewarded);
}

} // namespace
} // namespace posy
