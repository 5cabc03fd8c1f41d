#pragma once

#include "framework/managers/ScriptableBase.h"

/// Tells the classes of device apart by their screens.
class SystemControlManager : public ScriptableBase {
public:
    bool IsIpad() const { return CheckIsIpad(); }
    /// Every screen but one of about 16:9, tablets included: test `IsIpad` first.
    bool AboveIphone8() const { return CheckAboveIphone8(); }

    bool CheckIsIpad() const;
    bool CheckAboveIphone8() const;
    float DeviceDiagonalSizeInInches() const;

    bool isIpadDebug = false;  ///< Not read, like the next: switches for an editor's preview.
    bool isAboveDebug = false;
};
