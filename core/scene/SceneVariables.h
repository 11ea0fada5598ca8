#pragma once
#include <QString>
#include <cstdint>

// The window variables of the scene set that both scene windows hold, each
// its own copy: a load starts them at 0 or empty text, each build fills those
// of its window.
namespace ket::scene {

struct SceneVariables {
    QString ExamDataPath;        // program folder + "/examdata/", set at load
    std::int16_t ActionNo = 0;   // the step's ActionCode as a number
    QString ZhuCode;             // HotSpotId of the open menu / the path to click
    std::int16_t Idx1J = 0;      // menu rows
    std::int16_t Idx2J = 0;
    std::int32_t DragPicX = 0;   // the draggable picture's place during a drag
    std::int16_t DragPicY = 0;
    std::int16_t DropX = 0;      // drop point, design twips
    std::int16_t DropY = 0;
    std::int16_t Lbl1W = 0;      // the target box's design size
    std::int16_t Lbl1H = 0;
    QString HelpText;            // the step's hint text as read
    QString TabTemplate;         // tab dialog
    std::int16_t TabCount = 0;
    std::int16_t TabIdx = 0;
    std::int16_t WinMode = 0;
    std::int16_t HostX = 0;
    std::int16_t HostY = 0;
    QString HostPic;
    std::int16_t FrontRow = 0;
    QString BackCode;
    std::int16_t MenuNo = 0;     // context menu within its set
};

} // namespace ket::scene
