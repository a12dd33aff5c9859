#include "viewer/command_line.h"

#include <QFileInfo>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frame/value_list.h"
#include "frame/value_source.h"
#include "platform/program_arguments.h"

namespace viewer {
namespace {

constexpr std::string_view kValuesOption = "--values";
constexpr std::string_view kSeedOption = "--seed";

void WriteUsage(std::string& to, const std::string& program) {
    to.append("použití: ").append(program).append(" [--values 50,30,70,20,40] [--seed 7]\n");
    to.append("        ").append(program).append(" lekce.lekce\n");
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
std::optional<std::string_view> OptionValue(std::string_view option, const std::vector<std::string>& arguments,
                                            std::size_t& i, bool& missing) {
    const std::string_view argument = arguments[i];
    if (argument == option) {
        if (i + 1 == arguments.size()) {
            missing = true;
            return std::nullopt;
        }
        return std::string_view(arguments[++i]);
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

std::string ProgramName(const std::string& path) {
    std::string_view name = path;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    constexpr std::string_view kExe = ".exe";
    if (name.size() > kExe.size()) {
        std::string suffix(name.substr(name.size() - kExe.size()));
        for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (suffix == kExe) name.remove_suffix(kExe.size());
    }
    return std::string(name);
}

std::optional<int> ReadCommandLine(int argc, const char* const argv[], std::string& out, std::string& err,
                                   std::string* lesson) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return ReadCommandLine(arguments, out, err, lesson);
}

std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments, std::string& out, std::string& err,
                                   std::string* lesson) {
    const std::string program = ProgramName(arguments.empty() ? std::string() : arguments.front());
    std::optional<std::string_view> list;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> file;
    bool options = true;  // until "--", after which every argument names a file
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && (argument == "--help" || argument == "-h")) {
            WriteUsage(out, program);
            out += "Hodnoty za --values použijí první stisky tlačítka pro přidání, pak jsou hodnoty opět náhodné.\n"
                   "Se --seed dávají náhodné hodnoty při každém spuštění stejnou řadu, třeba pro úlohu celé třídě.\n"
                   "Se souborem lekce program stiskne tlačítka, jak je učitel v lekci uložil, se stejnými hodnotami,\n"
                   "a ukáže v okně Halda (F2) název lekce a poznámku pro třídu. Lekci uloží a otevře příkaz\n"
                   "„Uložit lekci…“ a „Otevřít lekci…“ v okně Halda.\n";
            return 0;
        }
        if (!options || argument.empty() || argument.front() != '-') {
            // A word that names no file is an argument this program does not know.
            if (!QFileInfo::exists(platform::PathOfArgument(argument)))
                return Refuse(err, program, "neznámý argument „" + argument + "“: není to volba ani soubor lekce.");
            if (file) return Refuse(err, program, "otevřu jen jednu lekci, ne „" + *file + "“ i „" + argument + "“.");
            file = argument;
            continue;
        }
        bool missing = false;
        if (const auto values = OptionValue(kValuesOption, arguments, i, missing)) {
            list = values;
        } else if (missing) {
            return Refuse(err, program, "za --values chybí seznam hodnot.");
        } else if (const auto number = OptionValue(kSeedOption, arguments, i, missing)) {
            seed = ReadSeed(*number);
            if (!seed)
                return Refuse(err, program,
                              "„" + std::string(*number) + "“ není platné semínko: čekám celé číslo od 0 do 4294967295.");
        } else if (missing) {
            return Refuse(err, program, "za --seed chybí číslo.");
        } else {
            return Refuse(err, program, "neznámý argument „" + argument + "“.");
        }
    }
    if (file && (list || seed))
        return Refuse(err, program, "lekce sama určuje, jaké hodnoty přijdou: --values ani --seed k ní nepatří.");
    if (list) {
        frame::ValueListReading reading = frame::ReadValueList(*list);
        if (!reading.Ok()) return Refuse(err, program, reading.Error);
        frame::PlanValues(std::move(reading.Values));
    }
    if (seed) frame::FixSeed(*seed);
    if (file && lesson) *lesson = *file;
    return std::nullopt;
}

}  // namespace viewer
