/*
 * Runs the wording check over whole content folders and compares the complete list of faults, so
 * an extra, missing or reordered entry fails a test. The shipped content must give an empty list,
 * while two small test folders must give exactly the faults written out here. The last test checks
 * HasWord alone, on English and Russian text.
 */
#include "Wording.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Wording, ShippedCluesSayWhatTheirLogicSaysAndSolveTheirLevelsAsRead)
{
    EXPECT_EQ(WordingFaults(PONDREL_CONTENT_DIR), std::vector<std::string>{});
}

// "Neither Dr Moss nor the owner of the bakery guide brought the 12 kg suitcase" leaves open whether Dr Moss owns it.
TEST(Wording, ANeitherThatLeavesTwoPeopleUnpartedFails)
{
    const std::string wrong = "clue 2 says less than its logic: ";
    const std::string open = "the clues, read literally, allow another solution";
    // Order counts: the clue's fault comes before the level's, and en before ru. The sentence that
    // says too little also lets a second solution in, hence two faults a language.
    EXPECT_EQ(
        WordingFaults(PONDREL_CONTENT_TESTS_DIR "/unparted"),
        (std::vector<std::string>{
            "cs0402 en: " + wrong + "Neither Dr Moss nor the owner of the bakery guide brought a suitcase of 12 kg.",
            "cs0402 en: " + open,
            "cs0402 ru: " + wrong + "Гость с чемоданом весом 12 кг — не доктор Мосс и не владелец справочника.",
            "cs0402 ru: " + open,
        }));
}

TEST(Wording, AnEitherThatHoldsOnlyIfExclusiveFails)
{
    // No single clue is faulted here: the sentences match their logic when read as exclusive, and
    // the level fails only under the wider reading.
    EXPECT_EQ(WordingFaults(PONDREL_CONTENT_TESTS_DIR "/either"),
              (std::vector<std::string>{
                  "da0015 en: the clues, with \"either … or\" read as one or both, allow another solution",
                  "da0015 ru: the clues, with \"either … or\" read as one or both, allow another solution",
              }));
}

TEST(Wording, FindsWholeWordsInEitherCase)
{
    struct Case {
        const char* text;
        const char* word;
        bool found;
    };
    // "either" must not be found inside "Neither", nor "ни" at the start of "них". The Russian
    // rows need case folding beyond ASCII, Ё included, and the last needs « and » to end a word.
    for (const auto& [text, word, found] : std::vector<Case>{{"Neither Moss nor Lee.", "neither", true},
                                                             {"Either Grey or Lee.", "either", true},
                                                             {"Neither Moss nor Lee.", "either", false},
                                                             {"Ни Мосс, ни Ли.", "ни", true},
                                                             {"Один из них.", "ни", false},
                                                             {"ЧЕМ ЁЖ", "чем", true},
                                                             {"Ёж и Яна.", "ёж", true},
                                                             {"«Чайка» — другой.", "чайка", true}})
        EXPECT_EQ(HasWord(text, word), found) << text << " / " << word;
}

}
}
