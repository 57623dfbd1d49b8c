#include "tasks/rules/story/plot_config.h"

#include "framework/data/language.h"

#include <tuple>

namespace posy {

void PlotData::Read(const Fields& row) {
    row("ID", ID)("TaskID", TaskID);
    PlotSceneIdArr = ReadIntList(row, "SenceID", ';');
}

void PlotSceneData::Read(const Fields& row) {
    row("ID", ID)("BackgroundPic", BackgroundPic);
    TalkIDArr = ReadIntList(row, "TalkID", ';');
}

void PlotDialogData::Read(const Fields& row) {
    row("ID", ID)("TalkNpcTag", TalkNpcTag)("ConversationID", ConversationID);
    std::tie(NpcId1, NpcEmoTag1) = ReadIntPair(row, "NPC1");
    std::tie(NpcId2, NpcEmoTag2) = ReadIntPair(row, "NPC2");
}

const std::string& PlotConversationData::GetText() const {
    return ByLanguage(Chinese, English);
}

} // namespace posy
