package posy;

/** Stands in for a phone's bridge class. */
public final class TestBridge {
    private static String tracked;

    static native void sendMessage(String object, String method, String argument);

    /** A class without the native entry. */
    static final class Mute {}

    public static void track(String name, int count, boolean first, boolean add) {
        tracked = name + "|" + name.codePointCount(0, name.length()) + "|" + count + "|" + first + "|" + add;
    }

    public static String tracked() { return tracked; }
    public static String nothing() { return null; }
    public static boolean isPosyLane(String name) { return name.equals("花巷"); }
    public static int negate(int number) { return -number; }
    public static String fail() { throw new IllegalStateException("商店 is closed"); }

    public static boolean hasVideo() { return true; }
    public static void showVideo(String ad) { sendMessage("sdkMangerObj", "onRewardedCb", "0"); }

    public static void purchase(String key) throws InterruptedException {
        Thread store = new Thread(() -> {
            sendMessage("sdkMangerObj", "PurchaseSuccess", key);
            sendMessage("sdkMangerObj", "PurchaseFail", null);
        });
        store.start();
        store.join();
    }
}
