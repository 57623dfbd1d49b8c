#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

// A "plot" here is a story, not a piece of land: it has scenes, a scene has lines, and a line has a text.
namespace posy {

struct PlotData {
    int ID = 0;
    std::string TaskID; ///< A note for writers: the tasks that play it.
    std::vector<int> PlotSceneIdArr;

    void Read(const Fields& row);
};

struct PlotSceneData {
    int ID = 0;
    std::string BackgroundPic; ///< "null" for none.
    std::vector<int> TalkIDArr;

    void Read(const Fields& row);
};

struct PlotDialogData {
    int ID = 0;
    int NpcId1 = 0, NpcEmoTag1 = 0; ///< On the left; 0 for nobody.
    int NpcId2 = 0, NpcEmoTag2 = 0; ///< On the right.
    int TalkNpcTag = 0;             ///< Who speaks: 1 left, 2 right, 3 both.
    int ConversationID = 0;         ///< 0 for a line without words.

    void Read(const Fields& row);
};

struct PlotConversationData {
    int ID = 0;
    std::string Chinese, English;

    void Read(const Fields& row) { row("ID", ID)("Chinese", Chinese)("English", English); }
    const std::string& GetText() const;
};

class PlotConfigMgr : public Singleton<PlotConfigMgr> {
public:
    void SetPlotDataList(std::vector<PlotData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<PlotData>& GetPlotDataList() const { return m_table.Rows(); }
    const PlotData* GetPlotDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<PlotData, &PlotData::ID> m_table;
};

class PlotSceneConfigMgr : public Singleton<PlotSceneConfigMgr> {
public:
    void SetPlotSceneDataList(std::vector<PlotSceneData> rows) { m_table.Assign(std::move(rows)); }
    const PlotSceneData* GetPlotSceneDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<PlotSceneData, &PlotSceneData::ID> m_table;
};

class PlotDialogConfigMgr : public Singleton<PlotDialogConfigMgr> {
public:
    void SetPlotDialogDataList(std::vector<PlotDialogData> rows) { m_table.Assign(std::move(rows)); }
    const PlotDialogData* GetPlotDialogDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<PlotDialogData, &PlotDialogData::ID> m_table;
};

class PlotConversationConfigMgr : public Singleton<PlotConversationConfigMgr> {
public:
    void SetPlotConversationDataList(std::vector<PlotConversationData> rows) { m_table.Assign(std::move(rows)); }
    const PlotConversationData* GetPlotConversationDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<PlotConversationData, &PlotConversationData::ID> m_table;
};

} // namespace posy
