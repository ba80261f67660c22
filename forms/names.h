#pragma once
// forms/: the names the window modules share, for forms, controls and screen elements.
// Uses only the toolkit; every window module may include it, and it includes no window module.

// The names by which the window modules reach each other's forms through the toolkit's registry,
// and every control's name, which its form data and its module's bind step both take from here.

#include <array>
#include <string_view>

namespace forms {

// Each window's form name, under which the toolkit loads and finds it.
inline constexpr std::string_view kForm1 = "Form1";
inline constexpr std::string_view kFrmControlPanel = "frmControlPanel";
inline constexpr std::string_view kFrmCalc = "frmCalc";
inline constexpr std::string_view kHelp = "Help";
inline constexpr std::string_view kAbout = "About";
inline constexpr std::string_view kLicense = "License";

// The controls of each window by their design names, for its form data and its module alike.
namespace form1 {
inline constexpr std::string_view kList1 = "List1";
inline constexpr std::string_view kText1 = "Text1";
inline constexpr std::string_view kUnitLab = "UnitLab";
inline constexpr std::string_view kOption1 = "Option1";
inline constexpr std::string_view kOption2 = "Option2";
inline constexpr std::string_view kInputLab = "InputLab";
inline constexpr std::string_view kOutputLab = "OutputLab";
inline constexpr std::string_view kLabel1 = "Label1";
inline constexpr std::string_view kLabel3 = "Label3";
inline constexpr std::string_view kLabel4 = "Label4";
inline constexpr std::string_view kLabel5 = "Label5";
inline constexpr std::string_view kCalculCom = "CalculCom";
inline constexpr std::string_view kCommand1 = "Command1";
inline constexpr std::string_view kCommand2 = "Command2";
inline constexpr std::string_view kCommand3 = "Command3";
inline constexpr std::string_view kCommand4 = "Command4";
inline constexpr std::string_view kCommand5 = "Command5";

// The controls that take the labels' colours, at the main window's load and whenever the control
// panel recolours it, in the order they are coloured. Label1 alone takes its back colour first
// when the panel recolours it; the order is kept as the program always had it.
struct LabelColoured {
  std::string_view name;
  bool back_first = false;
};
inline constexpr std::array<LabelColoured, 10> kLabelColoured = {{
    {kUnitLab},
    {kOption1},
    {kOption2},
    {kInputLab},
    {kOutputLab},
    {kLabel1, true},
    {kLabel3},
    {kLabel4},
    {kLabel5},
    {kText1},
}};
}  // namespace form1

namespace control_panel {
inline constexpr std::string_view kLstColorElement = "lstColorElement";
inline constexpr std::string_view kLblColorElement = "lblColorElement";
inline constexpr std::string_view kLblSample = "lblSample";
inline constexpr std::string_view kFraFC = "fraFC";
inline constexpr std::string_view kFraBC = "fraBC";
inline constexpr std::string_view kPicFColor = "picFColor";
inline constexpr std::string_view kPicBColor = "picBColor";
inline constexpr std::string_view kChkThreeD = "chkThreeD";
inline constexpr std::string_view kChkShadow = "chkShadow";
inline constexpr std::string_view kLblWallpaper = "lblWallpaper";
inline constexpr std::string_view kCboWallpaper = "cboWallpaper";
inline constexpr std::string_view kCmdOK = "cmdOK";
inline constexpr std::string_view kCmdCancel = "cmdCancel";
inline constexpr std::string_view kCmdDefault = "cmdDefault";
}  // namespace control_panel

namespace calc {
inline constexpr std::string_view kLblReadout = "lblReadout";
inline constexpr std::string_view kPctKeyTrap = "pctKeyTrap";
inline constexpr std::string_view kCmdNumber = "cmdNumber";
inline constexpr std::string_view kCmdOperator = "cmdOperator";
inline constexpr std::string_view kCmdDecimal = "cmdDecimal";
inline constexpr std::string_view kCmdCancel = "cmdCancel";
inline constexpr std::string_view kCmdCancelEntry = "cmdCancelEntry";
inline constexpr std::string_view kCmdPercent = "cmdPercent";
inline constexpr std::string_view kCommand1 = "Command1";
}  // namespace calc

// The help, about and licence windows.
namespace info {
inline constexpr std::string_view kPicture1 = "Picture1";
inline constexpr std::string_view kPicture2 = "Picture2";
inline constexpr std::string_view kPicture3 = "Picture3";
inline constexpr std::string_view kCommand1 = "Command1";
inline constexpr std::string_view kCommand3 = "Command3";
inline constexpr std::string_view kMorecom = "morecom";
}  // namespace info

}  // namespace forms
