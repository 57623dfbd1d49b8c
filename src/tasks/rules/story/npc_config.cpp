/*
 * Fills character rows from their table columns and chooses which name or portrait of a row to
 * show. A portrait lookup maps an emotion tag to one of the row's sprite names and swaps a "null"
 * entry for the ordinary portrait.
 */
#include "tasks/rules/story/npc_config.h"

#include "framework/data/language.h"

namespace posy {
namespace {

// Takes a copy so that blanks can be dropped: " null " counts as null, but an empty name does not.
bool IsNull(std::string spriteName) {
    std::erase(spriteName, ' ');
    return spriteName == "null";
}

} // namespace

void NpcData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn)("FlowerOrder", FlowerOrder)("FaceID", FaceID);
    row("FlowerShopOrder", FlowerShopOrder)("FlowerShopOrderDialog", FlowerShopOrderDialog);
    row("Ordinary", Ordinary)("Surprised", Surprised)("Angry", Angry);
    row("Eyeclosed", Eyeclosed)("Excited", Excited)("Lovely", Lovely);
    row("SkeletonRes", SkeletonRes)("IsFlowerOrderNpc", IsFlowerOrderNpc)("IsVaseOrderNpc", IsVaseOrderNpc);
}

const std::string& NpcData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

const std::string& NpcData::GetNpcPlotSpriteByEmoTag(int emoTag) const {
    // The explicit return type keeps this a reference to the row's own string; a deduced one would
    // be a copy that dies before the caller reads it.
    const auto orOrdinary = [this](const std::string& name) -> const std::string& {
        return IsNull(name) ? Ordinary : name;
    };
    switch (emoTag) {
    case 2: return orOrdinary(Surprised);
    case 3: return orOrdinary(Angry);
    case 4: return orOrdinary(Eyeclosed);
    case 5: return orOrdinary(Excited);
    case 6: return orOrdinary(Lovely);
    default: return Ordinary;
    }
}

void NpcCintrData::Read(const Fields& row) {
    row("ID", ID)("NPCIntroduceZH", NPCIntroduceZH)("NPCIntroduceEN", NPCIntroduceEN);
    row("NPCloverZH", NPCloverZH)("NPCloverEN", NPCloverEN);
}

} // namespace posy
