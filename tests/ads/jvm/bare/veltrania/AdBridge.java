package veltrania;

/** Lacks every method, or has it with another signature. */
public class AdBridge {
    public static int bannerHeight() { return 90; }
    public static void showIconAd() { System.exit(1); }
}
