#include "viewer/command_line.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frame/value_list.h"
#include "frame/value_source.h"

namespace viewer {
namespace {

constexpr std::string_view kValuesOption = "--values";
constexpr std::string_view kSeedOption = "--seed";

// The program file's name without its folder, and without the ".exe" that
// Windows programs are named with but called without.
std::string ProgramName(const char* path) {
    std::string_view name = path ? path : "";
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    constexpr std::string_view kExe = ".exe";
    if (name.size() > kExe.size()) {
        std::string suffix(name.substr(name.size() - kExe.size()));
        for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (suffix == kExe) name.remove_suffix(kExe.size());
    }
    return std::string(name);
}

void WriteUsage(std::string& to, const std::string& program) {
    to.append("použití: ").append(program).append(" [--values 50,30,70,20,40] [--seed 7]\n");
}

// A seed is a whole number from 0 to 4294967295, in digits.
std::optional<std::uint32_t> ReadSeed(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t seed = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (seed > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

// The option's value: the next argument, or what follows "=" in this one.
// Sets `missing` when there is none.
std::optional<std::string_view> OptionValue(std::string_view option, int argc, const char* const argv[], int& i,
                                            bool& missing) {
    const std::string_view argument = argv[i];
    if (argument == option) {
        if (i + 1 == argc) {
            missing = true;
            return std::nullopt;
        }
        return std::string_view(argv[++i]);
    }
    if (argument.size() > option.size() && argument.substr(0, option.size()) == option &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

int Refuse(std::string& err, const std::string& program, const std::string& message) {
    err.append(program).append(": ").append(message).append("\n");
    WriteUsage(err, program);
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, const char* const argv[], std::string& out, std::string& err) {
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    std::optional<std::string_view> list;
    std::optional<std::uint32_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            WriteUsage(out, program);
            out += "Hodnoty za --values použijí první stisky tlačítka pro přidání, pak jsou hodnoty opět náhodné.\n"
                   "Se --seed dávají náhodné hodnoty při každém spuštění stejnou řadu, třeba pro úlohu celé třídě.\n";
            return 0;
        }
        bool missing = false;
        if (const auto values = OptionValue(kValuesOption, argc, argv, i, missing)) {
            list = values;
        } else if (missing) {
            return Refuse(err, program, "za --values chybí seznam hodnot.");
        } else if (const auto number = OptionValue(kSeedOption, argc, argv, i, missing)) {
            seed = ReadSeed(*number);
            if (!seed)
                return Refuse(err, program,
                              "„" + std::string(*number) + "“ není platné semínko: čekám celé číslo od 0 do 4294967295.");
        } else if (missing) {
            return Refuse(err, program, "za --seed chybí číslo.");
        } else {
            return Refuse(err, program, "neznámý argument „" + std::string(argument) + "“.");
        }
    }
    if (list) {
        frame::ValueListReading reading = frame::ReadValueList(*list);
        if (!reading.Ok()) return Refuse(err, program, reading.Error);
        frame::PlanValues(std::move(reading.Values));
    }
    if (seed) frame::FixSeed(*seed);
    return std::nullopt;
}

}  // namespace viewer
