/*
 * Turns one line of text into a call on the drive and its outcome into one JSON object. Execute
 * splits off the first word as the command, and Run checks the arguments and carries it out.
 * Failures travel as exceptions up to Execute, which makes them an answer with "ok" false, so a
 * bad line does not end the session.
 */
#include <map>
#include <sstream>
#include <stdexcept>

#include "drive/Drive.h"

namespace {

std::vector<double> Numbers(const std::string& text, std::size_t count) {
    std::vector<double> numbers;
    std::istringstream words(text);
    // A word that is no number becomes NAN, which fails the range check below because comparisons
    // with NAN are false. So "12 x" is refused even where two numbers are expected, and so are
    // infinities.
    for (std::string word; words >> word;) numbers.push_back(ParseNumber(word).value_or(NAN));
    if (numbers.size() != count || !std::ranges::all_of(numbers, [](double n) { return std::abs(n) < 1e10; }))
        throw std::runtime_error(fmt::format("expected {} number(s), not '{}'", count, text));
    return numbers;
}

double Duration(const std::string& text) {
    const double seconds = Numbers(text, 1)[0];
    // Zero is allowed; a wait of 0 runs no frame.
    if (seconds < 0) throw std::runtime_error("time does not run backwards");
    return seconds;
}

Json ObjectOf(const std::string& text) {
    Json object = Json::Parse(text);
    if (!object.IsObject()) throw std::runtime_error("expected a JSON object");
    return object;
}

// Gives what the command answers beyond "ok".
Json Run(Drive& drive, const std::string& command, const std::string& rest) {
    // These three only read what has been gathered, so they still answer after the game has quit.
    // Everything below the check needs a running game.
    if (command == "look") return drive.Look();
    if (command == "store") return Json::Object({{"store", Store::All()}});
    if (command == "calls") return Json::Object({{"calls", Json::Array(drive.TakeCalls())}});
    if (drive.HasQuit()) throw std::runtime_error("the game has quit");

    const auto tap = [&] {
        // The first word decides: "120 300" is a point, anything not starting with a number is a
        // name, spaces included. A lone number is refused for lack of a second.
        if (!ParseNumber(Split(rest, ' ')[0])) return drive.Tap(rest);
        const auto at = Numbers(rest, 2);
        drive.Tap(Vec2(at[0], at[1]));
    };
    const auto drag = [&] {
        const auto at = Numbers(rest, 4);
        drive.Drag({at[0], at[1]}, {at[2], at[3]});
    };
    // The entries capture by reference, which holds because the map does not outlive this call.
    // Building it runs nothing; only the chosen entry is called.
    const std::map<std::string, std::function<void()>> commands{
        {"wait", [&] { drive.Wait(Duration(rest)); }},
        {"tap", tap},
        {"drag", drag},
        {"back", [&] { drive.Back(); }},
        {"type", [&] { drive.Type(rest); }},
        {"pause", [&] { drive.Pause(); }},
        {"resume", [&] { drive.Resume(); }},
        {"skip", [&] { drive.Skip(Duration(rest)); }},
        {"offline", [&] { drive.SetOnline(false); }},
        {"online", [&] { drive.SetOnline(true); }},
        {"push", [&] { drive.Push(ObjectOf(rest)); }},
        {"attribution", [&] { drive.Attribute(ObjectOf(rest)); }},
        {"shot", [&] { drive.Shot(rest); }},
    };
    if (!commands.contains(command)) throw std::runtime_error("unknown command '" + command + "'");
    commands.at(command)();
    return {};
}

}

Json Drive::Execute(const std::string& line) {
    // Without a space, find gives npos and the whole line is the command; the rest is then empty,
    // as substr may start right at the end.
    const std::string trimmed = Trim(line), command = trimmed.substr(0, trimmed.find(' '));
    try {
        const Json more = Run(*this, command, Trim(trimmed.substr(command.size())));
        Json answer = Json::Object({{"ok", true}});
        // The fields are laid beside "ok" and not nested, so "look" answers with "screen" and
        // "coins" at the top level.
        for (const auto& [key, value] : more.Members()) answer.Set(key, value);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}
