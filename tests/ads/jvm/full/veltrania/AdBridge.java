package veltrania;

/** Has every method. The test steers and reads it through system properties; with no "answer" it answers null. */
public class AdBridge {
    public static void ShowAlertAD() { note("ShowAlertAD"); }
    public static void IconAdShow() { note("IconAdShow"); }
    public static void moreApps() { note("moreApps"); }
    public static void interstitialAd() { note("interstitialAd"); }
    public static void bannerAdTop() { note("bannerAdTop"); }
    public static void hideBanner() { note("hideBanner"); }
    public static void showRectangleBanner(int position) { note("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { note("rectangleBannerHide"); }
    public static String isIconLoaded() { return answer(); }
    public static String bannerHeight() { return answer(); }

    public static void showIconAd(int left, int top, int width, int height) {
        note("showIconAd " + left + " " + top + " " + width + " " + height);
    }

    private static String answer() {
        note("question");
        return System.getProperty("answer");
    }

    private static void note(String call) {
        if (System.getProperty("throws") != null)
            throw new IllegalStateException("the ad service is down");
        System.setProperty("calls", System.getProperty("calls", "") + call + ";");
    }
}
