package com.tesselsdk.jni;

/** An SDK class without any method. */
public final class CTesselSDK {
    private CTesselSDK() {}
}
