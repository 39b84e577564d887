package com.peldan.jq.zn512;

/** An activity without the notice board. */
public final class Velmora {
    private Velmora() {}
}
