#pragma once
// forms/: the names the window modules share, for forms, controls and screen elements.
// Uses only the toolkit; every window module may include it, and it includes no window module.

// The names by which the window modules reach each other's forms through the toolkit's registry.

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

// Controls of Form1 that the control panel recolours by name.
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
}  // namespace form1

}  // namespace forms
