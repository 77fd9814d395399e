#pragma once

#include <stdexcept>
#include <string_view>

namespace fuzz {

/// A reader accepted a text and then did something it must not.
class Broken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Each hands the text to the game's readers as the disk or a web service would, and throws `Broken` when what they
/// accepted does not hold together. Any other failure is theirs to report as they do.
void ReadSaveDocument(std::string_view text);
void ReadBlockPuzzleRecords(std::string_view text);
void ReadRemoteValues(std::string_view text);
void ReadHttpAnswers(std::string_view text);

struct Reader {
    const char* Name;
    void (*Read)(std::string_view);
};

inline constexpr Reader Readers[] = {
    {"save_document", ReadSaveDocument},
    {"block_puzzle_records", ReadBlockPuzzleRecords},
    {"remote_values", ReadRemoteValues},
    {"http_answers", ReadHttpAnswers},
};

}
