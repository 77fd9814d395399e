/*
 * Registers a fallback family for the game's two fonts.
 */
#include "shell/boot/FontLoader.h"

#include "platform/Log.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace shell {

using platform::Log;

void LoadFonts()
{
    const QString fallback = "Noto Sans CJK SC";
    const QStringList fonts{"PT Sans", "PT Serif"};

    Log::Info("Start load fonts");
    // Qt keeps substitutions for the whole process, so a restart finds them here. If the fallback
    // family was absent, nothing was inserted and the next call tries again.
    if (std::ranges::none_of(fonts, [](const QString& font) { return QFont::substitutes(font).isEmpty(); })) {
        Log::Info("Fonts already loaded");
        return;
    }
    if (QFontDatabase::hasFamily(fallback)) {
        for (const auto& font : fonts)
            QFont::insertSubstitution(font, fallback);
    }
    Log::Info("Finish load fonts");
}

}
