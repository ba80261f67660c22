#pragma once
// The units model's data (internal to the core): included where tables are built from it when the
// program is built.

#include "core/unit_definitions.h"

namespace core::unit_data {

using Q = Quantity;

constexpr double square(double x) {
  return x * x;
}
constexpr double cube(double x) {
  return x * x * x;
}

// The international yard and pound (1959): 1 yd = 0.9144 m, 1 lb = 0.45359237 kg.
inline constexpr double kInch = 0.0254;
inline constexpr double kFoot = 12 * kInch;
inline constexpr double kYard = 3 * kFoot;
inline constexpr double kMile = 1760 * kYard;
inline constexpr double kPound = 0.45359237;
inline constexpr double kOunce = kPound / 16;
inline constexpr double kGrain = kPound / 7000;
// 1 US gallon = 231 cubic inches; 1 Imperial gallon = 4.54609 litres (Weights and Measures Act
// 1985).
inline constexpr double kUsGallon = 231 * cube(kInch);
inline constexpr double kUsFluidOunce = kUsGallon / 128;
inline constexpr double kImperialGallon = 4.54609e-3;
// Standard gravity (3rd CGPM, 1901).
inline constexpr double kGravity = 9.80665;
inline constexpr double kPoundForce = kPound * kGravity;
inline constexpr double kPoundal = kPound * kFoot;
// The international steam table calorie (1956), the calorie of the table's calories pair, and
// the B.T.U. of the same tables.
inline constexpr double kCalorie = 4.1868;
inline constexpr double kBtu = 1055.05585262;
// The elementary charge as fixed by the SI of 2019.
inline constexpr double kElectronVolt = 1.602176634e-19;
// A column of mercury of the conventional density 13,595.1 kg/m^3 under standard gravity.
inline constexpr double kMercuryPerMetre = 13595.1 * kGravity;
inline constexpr double kNauticalMile = 1852;  // international (1929)

constexpr UnitDefinition unit(std::string_view name, std::string_view singular, Quantity quantity,
                              double factor, NameList symbols = {}, NameList words = {},
                              NameList sides = {}, NameList cased = {}, double offset = 0,
                              bool reciprocal = false, double divisor = 1) {
  return {name,  singular, quantity, factor,     symbols, words,
          sides, cased,    offset,   reciprocal, divisor};
}

// In the order the list of units shows them: by quantity, metric units first. Fields: name,
// singular, quantity, factor, symbols, words, table texts, symbols with case, offset, reciprocal,
// divisor. The mega symbols keep their case, so that "Mm" and "mm" are two units and "MM", as
// before, millimetres.
inline constexpr UnitDefinition kUnits[] = {
    // metres with the SI prefixes nano to giga
    unit("metres", "metre", Q::Length, 1, "m", "", "metres"),
    unit("nanometres", "nanometre", Q::Length, 1e-9, "nm", "", ""),
    unit("microns", "micron", Q::Length, 1e-6, "µm|μm|um", "micrometres|micrometre", "microns"),
    unit("millimetres", "millimetre", Q::Length, 1e-3, "mm", "", "millimetres"),
    unit("centimetres", "centimetre", Q::Length, 1e-2, "cm", "", "centimetres"),
    unit("decimetres", "decimetre", Q::Length, 1e-1, "dm", "", ""),
    unit("decametres", "decametre", Q::Length, 1e1, "dam", "", ""),
    unit("hectometres", "hectometre", Q::Length, 1e2, "hm", "", ""),
    unit("kilometres", "kilometre", Q::Length, 1e3, "km|kms", "", "kilometres"),
    unit("megametres", "megametre", Q::Length, 1e6, "", "", "", "Mm"),
    unit("gigametres", "gigametre", Q::Length, 1e9, "Gm", "", ""),
    unit("inches", "inch", Q::Length, kInch, "in", "", "inches"),
    unit("feet", "foot", Q::Length, kFoot, "ft", "", "feet"),
    unit("yards", "yard", Q::Length, kYard, "yd", "", "yards"),
    unit("miles", "mile", Q::Length, kMile, "mi", "statute miles|statute mile", "miles"),
    unit("mils", "mil", Q::Length, kInch / 1000, "mil", "thou", "mils"),
    // A rod is 5 1/2 yards, a furlong 220 yards, a fathom 6 feet.
    unit("rods", "rod", Q::Length, 5.5 * kYard, "rd", "perches|perch|poles|pole", "rods"),
    unit("furlongs", "furlong", Q::Length, 220 * kYard, "fur", "", "furlongs"),
    unit("fathoms (naut.)", "fathom (naut.)", Q::Length, 6 * kFoot, "ftm", "fathoms|fathom",
         "fathoms (naut.)"),
    unit("miles, nautical", "mile, nautical", Q::Length, kNauticalMile, "nmi",
         "nautical miles|nautical mile", "miles, nautical"),
    // The nautical league: three nautical miles.
    unit("leagues (naut.)", "league (naut.)", Q::Length, 3 * kNauticalMile, "",
         "leagues|league|nautical leagues|nautical league", "leagues (naut.)"),

    unit("millimetres^2", "millimetre^2", Q::Area, 1e-6, "mm^2|mm2|sq mm",
         "square millimetres|square millimetre", "millimetres^2"),
    unit("centimetres^2", "centimetre^2", Q::Area, 1e-4, "cm^2|cm2|sq cm",
         "square centimetres|square centimetre", "centimetres^2"),
    unit("metres^2", "metre^2", Q::Area, 1, "m^2|m2|sq m", "square metres|square metre",
         "metres^2"),
    unit("hectares", "hectare", Q::Area, 1e4, "ha", "", "hectares"),
    unit("kilometres^2", "kilometre^2", Q::Area, 1e6, "km^2|km2|sq km",
         "square kilometres|square kilometre", "kilometres^2"),
    unit("inches^2", "inch^2", Q::Area, square(kInch), "in^2|in2|sq in|sq. in.",
         "square inches|square inch", "inches^2"),
    unit("feet^2", "foot^2", Q::Area, square(kFoot), "ft^2|ft2|sq ft|sq. ft.",
         "square feet|square foot", "feet^2"),
    unit("yards^2", "yard^2", Q::Area, square(kYard), "yd^2|yd2|sq yd", "square yards|square yard",
         "yards^2"),
    unit("rods^2", "rod^2", Q::Area, square(5.5 * kYard), "rd^2|rd2|sq rd",
         "square rods|square rod", "rods^2"),
    // An acre is 4,840 square yards; a section one square mile; a township 36 sections.
    unit("acres", "acre", Q::Area, 4840 * square(kYard), "ac", "", "acres"),
    unit("miles^2", "mile^2", Q::Area, square(kMile), "mi^2|mi2|sq mi", "square miles|square mile",
         "miles^2"),
    unit("sections", "section", Q::Area, square(kMile), "", "", "sections"),
    unit("townships", "township", Q::Area, 36 * square(kMile), "twp", "", "townships"),

    // litres with the SI prefixes nano to giga
    unit("litres", "litre", Q::Volume, 1e-3, "l", "", "litres"),
    unit("nanolitres", "nanolitre", Q::Volume, 1e-12, "nl", "", ""),
    unit("microlitres", "microlitre", Q::Volume, 1e-9, "µl|μl|ul", "", ""),
    unit("millilitres", "millilitre", Q::Volume, 1e-6, "ml", "", "millilitres"),
    unit("centilitres", "centilitre", Q::Volume, 1e-5, "cl", "", ""),
    unit("decilitres", "decilitre", Q::Volume, 1e-4, "dl", "", ""),
    unit("decalitres", "decalitre", Q::Volume, 1e-2, "dal", "", ""),
    unit("hectolitres", "hectolitre", Q::Volume, 1e-1, "hl", "", "hectolitres"),
    unit("kilolitres", "kilolitre", Q::Volume, 1, "kl", "", "kilolitres"),
    unit("megalitres", "megalitre", Q::Volume, 1e3, "", "", "", "Ml|ML"),
    unit("gigalitres", "gigalitre", Q::Volume, 1e6, "Gl", "", ""),
    unit("centimetres^3", "centimetre^3", Q::Volume, 1e-6, "cm^3|cm3|cc|cu cm",
         "cubic centimetres|cubic centimetre", "centimetres^3"),
    unit("decimetres^3", "decimetre^3", Q::Volume, 1e-3, "dm^3|dm3|cu dm",
         "cubic decimetres|cubic decimetre", "decimetres^3"),
    // A stere is one cubic metre of stacked wood.
    unit("metres^3", "metre^3", Q::Volume, 1, "m^3|m3|cu m",
         "cubic metres|cubic metre|steres|stere", "metres^3|metres^3 (steres)"),
    unit("inches^3", "inch^3", Q::Volume, cube(kInch), "in^3|in3|cu in", "cubic inches|cubic inch",
         "inches^3"),
    unit("feet^3", "foot^3", Q::Volume, cube(kFoot), "ft^3|ft3|cu ft", "cubic feet|cubic foot",
         "feet^3"),
    unit("yards^3", "yard^3", Q::Volume, cube(kYard), "yd^3|yd3|cu yd", "cubic yards|cubic yard",
         "yards^3"),
    // US customary measures of the US gallon: a quart is 1/4, a fluid ounce 1/128, a cup
    // 8 fluid ounces, a tablespoon 1/2 fluid ounce, a teaspoon 1/3 tablespoon.
    unit("gallons (US)", "gallon (US)", Q::Volume, kUsGallon, "",
         "US gallons|US gallon|gal (US)|US gal", "gallons (US)"),
    unit("quarts (US)", "quart (US)", Q::Volume, kUsGallon / 4, "",
         "US quarts|US quart|qt (US)|US qt", "quarts (US)"),
    unit("cups", "cup", Q::Volume, 8 * kUsFluidOunce, "", "US cups|US cup", "cups"),
    unit("ounces, fl.(US)", "ounce, fl.(US)", Q::Volume, kUsFluidOunce, "fl oz|fl. oz.|floz",
         "fluid ounces|fluid ounce|US fluid ounces|US fluid ounce|fl oz (US)|US fl oz",
         "ounces, fl.(US)"),
    unit("tablespoons", "tablespoon", Q::Volume, kUsFluidOunce / 2, "tbsp|tbs", "tbsps",
         "tablespoons|tbsps."),
    unit("teaspoons", "teaspoon", Q::Volume, kUsFluidOunce / 6, "tsp", "tsps", "teaspoons|tsps."),
    // The US bushel (Winchester) is 2,150.42 cubic inches.
    unit("bushels (US)", "bushel (US)", Q::Volume, 2150.42 * cube(kInch), "",
         "US bushels|US bushel|bu (US)", "bushels (US)"),
    // Barrels of 31.5 and of 42 US gallons.
    unit("barrels (liq)", "barrel (liq)", Q::Volume, 31.5 * kUsGallon, "",
         "liquid barrels|liquid barrel|barrels (liquid)|barrel (liquid)", "barrels (liq)"),
    unit("barrels (oil)", "barrel (oil)", Q::Volume, 42 * kUsGallon, "bbl",
         "oil barrels|oil barrel", "barrels (oil)"),
    // Imperial measures of the Imperial gallon: a quart 1/4, a pint 1/8, a fluid ounce 1/160,
    // a peck 2 gallons, a bushel 8.
    unit("gallons, Imperial", "gallon, Imperial", Q::Volume, kImperialGallon, "",
         "Imperial gallons|Imperial gallon|gal (Imp)|Imp gal", "gallons, Imperial"),
    unit("quarts, Imperial", "quart, Imperial", Q::Volume, kImperialGallon / 4, "",
         "Imperial quarts|Imperial quart|qt (Imp)|Imp qt", "quarts, Imperial"),
    unit("pints, Imperial", "pint, Imperial", Q::Volume, kImperialGallon / 8, "pt",
         "pints|pint|Imperial pints|Imperial pint", "pints, Imperial"),
    unit("ounces, fl Imp.", "ounce, fl Imp.", Q::Volume, kImperialGallon / 160, "",
         "Imperial fluid ounces|Imperial fluid ounce|fl oz Imp|fl oz (Imp)", "ounces, fl Imp."),
    unit("pecks, Imp.", "peck, Imp.", Q::Volume, 2 * kImperialGallon, "pk",
         "pecks|peck|Imperial pecks|Imperial peck", "pecks, Imp."),
    unit("bushels (Imp)", "bushel (Imp)", Q::Volume, 8 * kImperialGallon, "",
         "Imperial bushels|Imperial bushel|bu (Imp)", "bushels (Imp)|bushels, Imp."),
    // A board foot is 144 cubic inches; a cord 128 cubic feet, a cord foot 16.
    unit("board ft.", "board ft.", Q::Volume, 144 * cube(kInch), "fbm", "board feet|board foot",
         "board ft."),
    unit("cords", "cord", Q::Volume, 128 * cube(kFoot), "", "", "cords"),
    unit("cord ft.", "cord ft.", Q::Volume, 16 * cube(kFoot), "", "cord feet|cord foot",
         "cord ft."),

    // grams with the SI prefixes nano to giga
    unit("grams", "gram", Q::Mass, 1e-3, "g", "", "grams"),
    unit("nanograms", "nanogram", Q::Mass, 1e-12, "ng", "", ""),
    unit("micrograms", "microgram", Q::Mass, 1e-9, "µg|μg|ug", "", ""),
    unit("milligrams", "milligram", Q::Mass, 1e-6, "mg", "", ""),
    unit("centigrams", "centigram", Q::Mass, 1e-5, "cg", "", ""),
    unit("decigrams", "decigram", Q::Mass, 1e-4, "dg", "", ""),
    unit("decagrams", "decagram", Q::Mass, 1e-2, "dag", "", ""),
    unit("hectograms", "hectogram", Q::Mass, 1e-1, "hg", "", ""),
    unit("kilograms", "kilogram", Q::Mass, 1, "kg|kgs", "", "kilograms"),
    unit("megagrams", "megagram", Q::Mass, 1e3, "", "", "", "Mg"),
    unit("gigagrams", "gigagram", Q::Mass, 1e6, "Gg", "", ""),
    unit("tonnes", "tonne", Q::Mass, 1000, "t", "metric tons|metric ton", "tonnes"),
    unit("grains", "grain", Q::Mass, kGrain, "gr", "", "grains"),
    // Avoirdupois: an ounce is 1/16 pound, a dram 1/16 ounce, a stone 14 pounds.
    unit("drams", "dram", Q::Mass, kOunce / 16, "dr", "drachms|drachm", "drams"),
    unit("ounces", "ounce", Q::Mass, kOunce, "oz", "", "ounces"),
    unit("pounds", "pound", Q::Mass, kPound, "lb|lbs|lb.|lbs.", "", "pounds"),
    unit("stones", "stone", Q::Mass, 14 * kPound, "st", "", "stones"),
    // The short ton is 2,000 pounds, the long ton 2,240.
    unit("tons (short)", "ton (short)", Q::Mass, 2000 * kPound, "",
         "short tons|short ton|US tons|US ton", "tons (short)"),
    unit("tons (long)", "ton (long)", Q::Mass, 2240 * kPound, "",
         "long tons|long ton|Imperial tons|Imperial ton", "tons (long)"),
    // The troy ounce is 480 grains.
    unit("ounces (troy)", "ounce (troy)", Q::Mass, 480 * kGrain, "ozt|oz t",
         "troy ounces|troy ounce", "ounces (troy)"),

    // seconds with the SI prefixes nano to giga
    unit("seconds", "second", Q::Time, 1, "s|sec|secs", "", ""),
    unit("nanoseconds", "nanosecond", Q::Time, 1e-9, "ns|nsec", "", ""),
    unit("microseconds", "microsecond", Q::Time, 1e-6, "µs|μs|µsec|us|usec", "", ""),
    unit("milliseconds", "millisecond", Q::Time, 1e-3, "ms|msec", "", ""),
    unit("centiseconds", "centisecond", Q::Time, 1e-2, "cs|csec", "", ""),
    unit("deciseconds", "decisecond", Q::Time, 1e-1, "ds|dsec", "", ""),
    unit("decaseconds", "decasecond", Q::Time, 1e1, "das|dasec", "", ""),
    unit("hectoseconds", "hectosecond", Q::Time, 1e2, "hs|hsec", "", ""),
    unit("kiloseconds", "kilosecond", Q::Time, 1e3, "ks|ksec", "", ""),
    unit("megaseconds", "megasecond", Q::Time, 1e6, "", "", "", "Ms|Msec"),
    unit("gigaseconds", "gigasecond", Q::Time, 1e9, "Gs|Gsec", "", ""),
    unit("minutes", "minute", Q::Time, 60, "min", "mins"),
    unit("hours", "hour", Q::Time, 3600, "h|hr|hrs"),

    unit("metres/sec", "metre/sec", Q::Speed, 1, "m/s|m/sec",
         "metres/second|metre/second|metres per second|metre per second", "metres/sec"),
    unit("metres/min.", "metre/min.", Q::Speed, 1, "m/min",
         "metres/minute|metre/minute|metres per minute", "metres/min.", "", 0, false, 60),
    unit("kilometres/hour", "kilometre/hour", Q::Speed, 1000, "km/h|kph|kmh|km/hr",
         "kilometres per hour|kilometre per hour", "", "", 0, false, 3600),
    unit("kilometres/sec.", "kilometre/sec.", Q::Speed, 1000, "km/s|km/sec",
         "kilometres/second|kilometre/second|kilometres per second", "kilometres/sec."),
    unit("inches/sec", "inch/sec", Q::Speed, kInch, "in/s|in/sec|ips",
         "inches/second|inch/second|inches per second", "inches/sec"),
    unit("feet/sec", "foot/sec", Q::Speed, kFoot, "ft/s|ft/sec|fps",
         "feet/second|foot/second|feet per second", "feet/sec"),
    unit("feet/min.", "foot/min.", Q::Speed, kFoot, "ft/min|fpm",
         "feet/minute|foot/minute|feet per minute", "feet/min.", "", 0, false, 60),
    unit("miles/hour", "mile/hour", Q::Speed, kMile, "mph|mi/h|mi/hr",
         "miles per hour|mile per hour", "", "", 0, false, 3600),
    unit("miles/sec.", "mile/sec.", Q::Speed, kMile, "mi/s|mi/sec",
         "miles/second|mile/second|miles per second", "miles/sec."),
    // A knot is one nautical mile per hour.
    unit("knots", "knot", Q::Speed, kNauticalMile, "kt|kts", "", "", "", 0, false, 3600),

    unit("metres/second^2", "metre/second^2", Q::Acceleration, 1, "m/s^2|m/s2",
         "metres per second squared", ""),
    unit("feet/second^2", "foot/second^2", Q::Acceleration, kFoot, "ft/s^2|ft/s2",
         "feet per second squared", ""),
    unit("standard gravities", "standard gravity", Q::Acceleration, kGravity, "", "gees|gee", ""),

    // Each scale by its reading at 0 C and its degree: 0 C is 273.15 K (the kelvin's definition
    // of 1954 put the triple point of water at 273.16 K, 0.01 K above 0 C) and 32 F, and a
    // Fahrenheit degree is 5/9 of a kelvin.
    unit("kelvins", "kelvin", Q::Temperature, 1, "K|degK", "", "", "", 273.15),
    unit("Celsius", "Celsius", Q::Temperature, 1, "°C|C|degC|deg C",
         "centigrade|degrees Celsius|degree Celsius", "Celsius"),
    unit("Fahrenheit", "Fahrenheit", Q::Temperature, 5, "°F|F|degF|deg F",
         "degrees Fahrenheit|degree Fahrenheit", "Fahrenheit", "", 32, false, 9),

    // Joules with the SI prefixes nano to giga
    unit("Joules", "Joule", Q::Energy, 1, "J", "", "Joules"),
    unit("nanoJoules", "nanoJoule", Q::Energy, 1e-9, "nJ", "", ""),
    unit("microJoules", "microJoule", Q::Energy, 1e-6, "µJ|μJ|uJ", "", ""),
    unit("milliJoules", "milliJoule", Q::Energy, 1e-3, "mJ", "", ""),
    unit("centiJoules", "centiJoule", Q::Energy, 1e-2, "cJ", "", ""),
    unit("deciJoules", "deciJoule", Q::Energy, 1e-1, "dJ", "", ""),
    unit("decaJoules", "decaJoule", Q::Energy, 1e1, "daJ", "", ""),
    unit("hectoJoules", "hectoJoule", Q::Energy, 1e2, "hJ", "", ""),
    unit("kiloJoules", "kiloJoule", Q::Energy, 1e3, "kJ", "", "kiloJoules"),
    unit("megaJoules", "megaJoule", Q::Energy, 1e6, "", "", "", "MJ"),
    unit("gigaJoules", "gigaJoule", Q::Energy, 1e9, "GJ", "", ""),
    unit("attoJoules", "attoJoule", Q::Energy, 1e-18, "aJ", "", "attoJoules"),
    // electron volts with the SI prefixes nano to giga
    unit("electron volts", "electron volt", Q::Energy, kElectronVolt, "eV", "", "electron volts"),
    unit("nanoelectron volts", "nanoelectron volt", Q::Energy, 1e-9 * kElectronVolt, "neV", "", ""),
    unit("microelectron volts", "microelectron volt", Q::Energy, 1e-6 * kElectronVolt,
         "µeV|μeV|ueV", "", ""),
    unit("millielectron volts", "millielectron volt", Q::Energy, 1e-3 * kElectronVolt, "meV", "",
         ""),
    unit("centielectron volts", "centielectron volt", Q::Energy, 1e-2 * kElectronVolt, "ceV", "",
         ""),
    unit("decielectron volts", "decielectron volt", Q::Energy, 1e-1 * kElectronVolt, "deV", "", ""),
    unit("decaelectron volts", "decaelectron volt", Q::Energy, 1e1 * kElectronVolt, "daeV", "", ""),
    unit("hectoelectron volts", "hectoelectron volt", Q::Energy, 1e2 * kElectronVolt, "heV", "",
         ""),
    unit("kiloelectron volts", "kiloelectron volt", Q::Energy, 1e3 * kElectronVolt, "keV", "", ""),
    unit("megaelectron volts", "megaelectron volt", Q::Energy, 1e6 * kElectronVolt, "", "", "",
         "MeV"),
    unit("gigaelectron volts", "gigaelectron volt", Q::Energy, 1e9 * kElectronVolt, "GeV", "", ""),
    unit("calories", "calorie", Q::Energy, kCalorie, "cal", "calories (IT)|calorie (IT)",
         "calories"),
    unit("kilocalories", "kilocalorie", Q::Energy, 1000 * kCalorie, "kcal",
         "food calories|food calorie", "", "Cal"),
    unit("watt-hours", "watt-hour", Q::Energy, 3600, "Wh|W h|W*h", "", ""),
    unit("kilowatt-hours", "kilowatt-hour", Q::Energy, 3.6e6, "kWh|kW h|kW*h", "", ""),
    unit("B.T.U.'s", "B.T.U.", Q::Energy, kBtu, "BTU|Btu",
         "BTUs|British thermal units|British thermal unit", "B.T.U.'s"),
    unit("foot-pounds", "foot-pound", Q::Energy, kFoot* kPoundForce,
         "ft-lb|ft-lbf|ft*lbf|ft lbf|ft lb|ft·lbf",
         "foot pounds|foot pound|foot-pounds force|foot-pound force", "foot-pounds"),

    // watts with the SI prefixes nano to giga
    unit("watts", "watt", Q::Power, 1, "W", "", ""),
    unit("nanowatts", "nanowatt", Q::Power, 1e-9, "nW", "", ""),
    unit("microwatts", "microwatt", Q::Power, 1e-6, "µW|μW|uW", "", ""),
    unit("milliwatts", "milliwatt", Q::Power, 1e-3, "mW", "", ""),
    unit("centiwatts", "centiwatt", Q::Power, 1e-2, "cW", "", ""),
    unit("deciwatts", "deciwatt", Q::Power, 1e-1, "dW", "", ""),
    unit("decawatts", "decawatt", Q::Power, 1e1, "daW", "", ""),
    unit("hectowatts", "hectowatt", Q::Power, 1e2, "hW", "", ""),
    unit("kilowatts", "kilowatt", Q::Power, 1e3, "kW", "", "kilowatts"),
    unit("megawatts", "megawatt", Q::Power, 1e6, "", "", "", "MW"),
    unit("gigawatts", "gigawatt", Q::Power, 1e9, "GW", "", ""),
    // Mechanical horsepower: 550 foot-pounds per second.
    unit("horsepower", "horsepower", Q::Power, 550 * kFoot * kPoundForce, "hp", "", "horsepower"),
    unit("B.T.U./sec.", "B.T.U./sec.", Q::Power, kBtu, "BTU/s|BTU/sec|Btu/s", "B.T.U.'s/sec.",
         "B.T.U./sec."),

    // Pascals with the SI prefixes nano to giga
    unit("Pascals", "Pascal", Q::Pressure, 1, "Pa", "", ""),
    unit("nanoPascals", "nanoPascal", Q::Pressure, 1e-9, "nPa", "", ""),
    unit("microPascals", "microPascal", Q::Pressure, 1e-6, "µPa|μPa|uPa", "", ""),
    unit("milliPascals", "milliPascal", Q::Pressure, 1e-3, "mPa", "", ""),
    unit("centiPascals", "centiPascal", Q::Pressure, 1e-2, "cPa", "", ""),
    unit("deciPascals", "deciPascal", Q::Pressure, 1e-1, "dPa", "", ""),
    unit("decaPascals", "decaPascal", Q::Pressure, 1e1, "daPa", "", ""),
    unit("hectoPascals", "hectoPascal", Q::Pressure, 1e2, "hPa", "", ""),
    unit("kiloPascals", "kiloPascal", Q::Pressure, 1e3, "kPa", "", "kiloPascals"),
    unit("megaPascals", "megaPascal", Q::Pressure, 1e6, "", "", "", "MPa"),
    unit("gigaPascals", "gigaPascal", Q::Pressure, 1e9, "GPa", "", ""),
    unit("bars", "bar", Q::Pressure, 1e5, "bar", "", ""),
    unit("millibars", "millibar", Q::Pressure, 100, "mbar|mb", "", "millibars"),
    // The standard atmosphere: 101,325 Pa.
    unit("atmospheres", "atmosphere", Q::Pressure, 101325, "atm", "", "atmospheres"),
    unit("millimetres mercury", "millimetre mercury", Q::Pressure, 1e-3 * kMercuryPerMetre,
         "mmHg|mm Hg", "millimetres of mercury|millimetre of mercury", ""),
    unit("inches mercury", "inch mercury", Q::Pressure, kInch* kMercuryPerMetre, "inHg|in Hg",
         "inches of mercury|inch of mercury", "inches mercury|in. mercury"),
    // A pound force per square inch.
    unit("lbs./sq. inch", "lb./sq. inch", Q::Pressure, kPoundForce / (square(kInch)),
         "psi|lbf/in^2|lb/in^2|lb/in2", "pounds per square inch|pound per square inch",
         "lbs./sq. inch|lbs./inches^2"),

    // Newtons with the SI prefixes nano to giga
    unit("Newtons", "Newton", Q::Force, 1, "N", "", "Newton"),
    unit("nanoNewtons", "nanoNewton", Q::Force, 1e-9, "nN", "", ""),
    unit("microNewtons", "microNewton", Q::Force, 1e-6, "µN|μN|uN", "", ""),
    unit("milliNewtons", "milliNewton", Q::Force, 1e-3, "mN", "", ""),
    unit("centiNewtons", "centiNewton", Q::Force, 1e-2, "cN", "", ""),
    unit("deciNewtons", "deciNewton", Q::Force, 1e-1, "dN", "", ""),
    unit("decaNewtons", "decaNewton", Q::Force, 1e1, "daN", "", ""),
    unit("hectoNewtons", "hectoNewton", Q::Force, 1e2, "hN", "", ""),
    unit("kiloNewtons", "kiloNewton", Q::Force, 1e3, "kN", "", ""),
    unit("megaNewtons", "megaNewton", Q::Force, 1e6, "", "", "", "MN"),
    unit("gigaNewtons", "gigaNewton", Q::Force, 1e9, "GN", "", ""),
    // The pound force: a pound under standard gravity; the poundal: a pound at 1 ft/s^2.
    unit("pounds force", "pound force", Q::Force, kPoundForce, "lbf", "pounds-force|pound-force",
         "pound force"),
    unit("poundals", "poundal", Q::Force, kPoundal, "pdl", "", "poundal"),

    unit("kilograms/m^3", "kilogram/m^3", Q::Density, 1, "kg/m^3|kg/m3",
         "kilograms/metre^3|kilograms per cubic metre", "kilograms/m^3"),
    unit("lbs./yard^3", "lb./yard^3", Q::Density, kPound / (cube(kYard)),
         "lb/yd^3|lb/yd3|lbs/yd^3|lbs/yd3", "pounds per cubic yard|pounds/yard^3", "lbs./yard^3"),

    // Fuel consumption: litres per 100 km (1e-3 m^3 per 1e5 m), and the reciprocal distances per
    // volume (a kilometre per litre is 1e3 m per 1e-3 m^3).
    unit("litres/100km", "litre/100km", Q::FuelConsumption, 1e-8, "l/100km|l/100 km",
         "litres per 100 km|litres/100 km", "litres/100km"),
    unit("mpg (US)", "mpg (US)", Q::FuelConsumption, kMile / kUsGallon, "",
         "miles per US gallon|US mpg|mpg US", "mpg (US)", "", 0, true),
    unit("mpg (Imp.)", "mpg (Imp.)", Q::FuelConsumption, kMile / kImperialGallon, "",
         "miles per Imperial gallon|Imperial mpg|mpg Imperial", "mpg (Imp.)", "", 0, true),
    unit("kilometres/litre", "kilometre/litre", Q::FuelConsumption, 1e6, "km/l|kmpl",
         "kilometres per litre", "", "", 0, true),
};

// Symbols that stand for two units alike: only the other name of a conversion can settle them,
// and otherwise they list both.
struct SharedName {
  std::string_view name;
  NameList units;  // their names
};
inline constexpr SharedName kSharedNames[] = {
    {"gal", "gallons (US)|gallons, Imperial"},
    {"qt", "quarts (US)|quarts, Imperial"},
    {"bu", "bushels (US)|bushels (Imp)"},
};

}  // namespace core::unit_data
