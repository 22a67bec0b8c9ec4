/*
 * Gathers timings and counts in one shared instance, where a ProbeT adds the time its scope lasted
 * to a chosen field.
 */
#pragma once
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
struct Probe {
    double make = 0, stand = 0, direct = 0, blit = 0, stretch = 0, update = 0, masked = 0;
    long blitPx = 0, stretchPx = 0, directN = 0, areaPx = 0;
    int rects = 0;
    static Probe& get()
    {
        static Probe p;
        return p;
    }
    void reset() { *this = {}; }
};
struct ProbeT {
    double& into;
    QElapsedTimer t;
    explicit ProbeT(double& i) : into(i) { t.start(); }
    /* Nanoseconds become milliseconds: 2,500,000 adds 2.5. */
    ~ProbeT() { into += t.nsecsElapsed() / 1e6; }
};
