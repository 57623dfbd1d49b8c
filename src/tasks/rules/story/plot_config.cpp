/*
 * Reads the rows that make up a story, from the story through its scenes to their lines, and picks
 * the language of a line's text. Each level holds only the ids of the next one.
 */
#include "tasks/rules/story/plot_config.h"

#include "framework/data/language.h"

#include <tuple>

namespace posy {
namespace {

/// Reads "[1;2;3]", skipping an item that is "null".
std::vector<int> ReadIds(const Fields& row, std::string_view column) {
    std::vector<int> ids;
    for (const std::vector<int>& item : ReadIntTuples(row, column, 1))
        ids.push_back(item.front());
    return ids;
}

} // namespace

void PlotData::Read(const Fields& row) {
    row("ID", ID)("TaskID", TaskID);
    PlotSceneIdArr = ReadIds(row, "SenceID");
}

void PlotSceneData::Read(const Fields& row) {
    row("ID", ID)("BackgroundPic", BackgroundPic);
    TalkIDArr = ReadIds(row, "TalkID");
}

void PlotDialogData::Read(const Fields& row) {
    row("ID", ID)("TalkNpcTag", TalkNpcTag)("ConversationID", ConversationID);
    // The character comes first and the emotion second: the pair 7 and 3 is character 7 looking
    // angry.
    std::tie(NpcId1, NpcEmoTag1) = ReadIntPair(row, "NPC1");
    std::tie(NpcId2, NpcEmoTag2) = ReadIntPair(row, "NPC2");
}

const std::string& PlotConversationData::GetText() const {
    return ByLanguage(Chinese, English);
}

} // namespace posy
