/*
 * Chooses a window from the error code and fills its content from the error state. A parse failure
 * and a missing expected item get a sorted list of expected names, other codes a catalogue
 * message, and both carry an excerpt of the text with the error's character selected where there
 * is one.
 */
#include "ShowError.h"

#include "Errors.h"
#include "GrammarEngine.h"
#include "MessageCatalogue.h"
#include "ModalService.h"

#include <algorithm>

namespace qarven {

namespace {

constexpr int32_t ParseFailure = 1, ExpectedItemMissing = 253;
// The excerpts start this many characters before the error, where the text allows.
constexpr int64_t CharsBeforeError = 20;
constexpr size_t ExpectedExcerptLength = 100, ErrorExcerptLength = 40;

bool beyondEnd(const ErrorStateRecord& state)
{
    return state.errorPos > static_cast<int64_t>(state.errorText.size());
}

// Up to length characters of the text from the error's place on, with the character at the error selected.
// With markEnd an error beyond the end gets a blank of its own, which is then the selected character.
TextExcerpt excerptAroundError(const ErrorStateRecord& state, size_t length, bool markEnd)
{
    const std::string& text = state.errorText;
    const int64_t pos = state.errorPos;
    // Positions count from 1: an error at 50 starts the excerpt at 30 and selects index 20, one at
    // 5 starts at 1 and selects index 4.
    const int64_t start = std::max<int64_t>(pos - CharsBeforeError, 1);  // 1-based
    TextExcerpt excerpt;
    // substr throws when its start lies past the end, which an error far behind the text would
    // cause.
    if (start <= static_cast<int64_t>(text.size()))
        excerpt.text = text.substr(static_cast<size_t>(start - 1), length);
    // With 10 characters and the error at 11, the added blank is index 10; without markEnd nothing
    // is selected.
    if (markEnd && beyondEnd(state)) {
        excerpt.text += ' ';
        excerpt.selectionStart = static_cast<int32_t>(excerpt.text.size() - 1);
        excerpt.selectionLength = 1;
    } else if (pos >= 1 && pos - start < static_cast<int64_t>(excerpt.text.size())) {
        excerpt.selectionStart = static_cast<int32_t>(pos - start);
        excerpt.selectionLength = 1;
    }
    return excerpt;
}

// A count outside 0 to N is clamped, so the iterators stay inside the array. Sorting has to come
// first, since std::unique drops only neighbouring equals.
template <size_t N>
std::vector<std::string> sortedUnique(const std::array<std::string, N>& names, int32_t count)
{
    const auto end = names.begin() + std::clamp<int64_t>(count, 0, static_cast<int64_t>(N));
    std::vector<std::string> entries(names.begin(), end);
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

ExpectedWindowContent expectedContent(int32_t code)
{
    const ErrorStateRecord& state = ErrorState();
    ExpectedWindowContent content;
    content.heading = std::string("Error: ") + (beyondEnd(state) ? "Error" : "Invalid symbol");
    content.entries = code == ParseFailure ? sortedUnique(ParseExpectedNames(), ParseExpectedCount())
                                           : sortedUnique(state.expectedNames, state.expectedCount);
    // Counted after duplicates are gone: a name expected twice is still a single entry.
    content.centred = content.entries.size() == 1;
    content.listCaption = content.centred ? "Expected:" : "Expected one of the following:";
    content.excerpt = excerptAroundError(state, ExpectedExcerptLength, true);
    return content;
}

ErrorWindowContent errorContent(int32_t code)
{
    ErrorWindowContent content;
    content.caption = code == Code::Stop ? "" : "Error";
    content.excerpt = excerptAroundError(ErrorState(), ErrorExcerptLength, false);
    content.message = CatalogueMessage(code);
    return content;
}

}  // namespace

void ShowError(int32_t code)
{
    if (code == ParseFailure || code == ExpectedItemMissing)
        Modal().ShowExpected(expectedContent(code));
    else if (code != Code::Return)
        Modal().ShowFError(errorContent(code));
}

}  // namespace qarven
