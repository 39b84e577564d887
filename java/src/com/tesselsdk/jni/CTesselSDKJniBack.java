package com.tesselsdk.jni;

/** The platform SDK's one callback into the core: action, result code, message and data text. */
public final class CTesselSDKJniBack {
    private CTesselSDKJniBack() {}

    public static native void nativeTesselSDKCallback(String action, int code, String message, String data);
}
