#pragma once

namespace platform {

/// While off, no tap, drag or pinch reaches any screen. A full restart switches it back on.
class InputSwitch {
public:
    bool IsOn() const { return _on; }
    void Set(bool on) { _on = on; }

private:
    bool _on = true;
};

}
