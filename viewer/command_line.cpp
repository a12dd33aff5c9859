#include "viewer/command_line.h"

#include <string>
#include <string_view>
#include <utility>

#include "frame/value_list.h"
#include "frame/value_source.h"

namespace viewer {
namespace {

constexpr std::string_view kValuesOption = "--values";

std::string ProgramName(const char* path) {
    const std::string_view whole = path ? path : "";
    const auto slash = whole.rfind('/');
    return std::string(slash == std::string_view::npos ? whole : whole.substr(slash + 1));
}

void WriteUsage(std::ostream& to, const std::string& program) {
    to << "použití: " << program << " [--values 50,30,70,20,40]\n";
}

int Refuse(std::ostream& err, const std::string& program, const std::string& message) {
    err << program << ": " << message << '\n';
    WriteUsage(err, program);
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    std::optional<std::string_view> list;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            WriteUsage(out, program);
            out << "Hodnoty za --values použijí první stisky tlačítka pro přidání, pak jsou hodnoty opět náhodné.\n";
            return 0;
        }
        if (argument == kValuesOption) {
            if (i + 1 == argc) return Refuse(err, program, "za --values chybí seznam hodnot.");
            list = argv[++i];
        } else if (argument.substr(0, kValuesOption.size() + 1) == "--values=") {
            list = argument.substr(kValuesOption.size() + 1);
        } else {
            return Refuse(err, program, "neznámý argument „" + std::string(argument) + "“.");
        }
    }
    if (list) {
        frame::ValueListReading reading = frame::ReadValueList(*list);
        if (!reading.Ok()) return Refuse(err, program, reading.Error);
        frame::PlanValues(std::move(reading.Values));
    }
    return std::nullopt;
}

}  // namespace viewer
