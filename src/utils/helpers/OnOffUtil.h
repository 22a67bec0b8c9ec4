#pragma once

#include "ui/Global.h"

/// The user's two switches. Flipping one only stores it; acting on it is the caller's business.
class OnOffUtil {
public:
    OnOffUtil() = delete;

    static bool isSoundOn() { return !Global::getValue("bgsoundOff").toBool(); }
    static void setSoundOn(bool on) { Global::setValue("bgsoundOff", !on); }
    static void soundOnOff() { setSoundOn(!isSoundOn()); }

    static bool isGuideOn() { return !Global::getValue("guideOff").toBool(); }
    static void setGuideOn(bool on) { Global::setValue("guideOff", !on); }
    static void guideOnOff() { setGuideOn(!isGuideOn()); }
};
