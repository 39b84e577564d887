package com.peldan.jq.zn512;

/** A purchase delegate without methods. */
public final class RQDelegateForVelmora {
    private RQDelegateForVelmora() {}
}
