import java.util.Objects;

/** Arguments: the kind of bridge class on the class path, the game's library, the driver's library. */
public class BridgeTest {
    static native boolean applicationExists();
    static native void requestEverything();
    static native boolean isIconLoaded();
    static native int bannerHeight();
    static native int bannerHeightOnAThreadWithoutJava();

    public static void main(String[] arguments) {
        System.load(arguments[1]);
        System.load(arguments[2]);
        expect("loading the library makes the application", true, applicationExists());

        if (arguments[0].equals("full")) {
            everyMethodIsReached();
            System.setProperty("throws", "");
            nothingWorksAndNothingBreaks();
            System.clearProperty("throws");
            System.clearProperty("answer");
        }
        nothingWorksAndNothingBreaks();
    }

    static void everyMethodIsReached() {
        requestEverything();
        expect("calls", "ShowAlertAD;IconAdShow;moreApps;interstitialAd;bannerAdTop;hideBanner;showRectangleBanner 1;"
                + "rectangleBannerHide;showIconAd 577 313 125 93;showIconAd 0 720 0 0;", System.getProperty("calls"));

        System.setProperty("answer", "YES");
        expect("icon loaded", true, isIconLoaded());
        System.setProperty("answer", "90");
        expect("banner height", 90, bannerHeight());
        expect("banner height on another thread", 0, bannerHeightOnAThreadWithoutJava());
    }

    static void nothingWorksAndNothingBreaks() {
        requestEverything();
        expect("icon loaded", false, isIconLoaded());
        expect("banner height", 0, bannerHeight());
    }

    static void expect(String what, Object expected, Object actual) {
        if (!Objects.equals(expected, actual))
            throw new AssertionError(what + ": expected " + expected + ", got " + actual);
    }
}
