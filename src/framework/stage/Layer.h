#pragma once

namespace framework {

/// What is drawn over what, from the bottom. Within a layer the newest view is on top.
enum class Layer {
    Scene,
    Screen,
    Banner,
    Fade,
    Result,
    Pause,
    Settings,
    Prompt,
    Loader,
    Loading,
    Consent,
    Advert,
    Console,
};

}
