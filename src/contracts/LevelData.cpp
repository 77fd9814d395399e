/*
 * Fetches a level's story in English; the Id "a-1" asks for "levels/a_STORY".
 */
#include "contracts/LevelData.h"

#include "platform/Localization.h"

namespace contracts {

QString LevelData::StoryInEnglish(const platform::Localization& localization) const
{
    return localization.Text(Term("_STORY"), "English");
}

}
