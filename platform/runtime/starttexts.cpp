#include "starttexts.h"

namespace platform {

std::string FillText(const char *pattern, std::initializer_list<std::string> values)
{
    const std::string text = pattern;
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values.begin()[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

const std::vector<const char *> &StartTextPatterns()
{
    using namespace starttext;
    // The longer forms before the shorter ones they begin or end like; the refusal's
    // headline first, since the reasons that begin with their value would take
    // the whole line as theirs.
    static const std::vector<const char *> patterns {CannotStart, NotAbsolute, Missing, Unreachable, NotAFolder,
        WritableByAll, GroupWithoutSetGid, Unreadable, ReadOnly, CodeOthersCanChange, NotLoaded, ForeignOwner,
        WritableByEveryAccount, WritableByGroup, NotOrdinaryFile, NotFolder, ForeignLink};
    return patterns;
}

} // namespace platform
