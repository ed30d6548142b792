#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "stress/dice.h"
#include "support/files.h"

namespace tabrix::test {

/// Makes random calls on one object, and lists them in the file "calls" of a folder. The books that they save
/// are that folder's .xlsx files.
class Caller : public Dice {
public:
    struct Options {
        /// The numbers of calls that are drawn and listed, but not made.
        std::set<int> leftOut;
        /// Whether an allocation fails now and then.
        bool shortOfMemory = false;
    };

    /// Opens `templatePath`, or without one a new book.
    Caller(unsigned seed, std::string folder, std::string templatePath, Options options);
    ~Caller();

    /// Selects cells, and makes one call of any topic.
    void Step();
    /// Saves the books that are still open.
    void Finish();
    /// The numbers of the calls that set InvalidArgument.
    const std::set<int>& Refused() const { return m_refused; }

    template <class Member, class... Arguments>
    void Invoke(const char* name, const Member& member, std::tuple<Arguments...> arguments) {
        const auto print = [](const auto&... each) { return std::vector<std::string>{Print(each)...}; };
        Make(name, std::apply(print, arguments), [&] { std::apply(member, arguments); });
    }

    // Arguments that depend on the book or on the files.

    int Sheet() { return Int(0, std::max(report.get_SheetCount(), 1) - 1); }
    int SheetCount();
    xlVersion Version() { return static_cast<xlVersion>(OneOf({2007, 2010, 2013, -2013, 0})); }
    Words Variable();
    Words Name();
    /// Mostly an area that the name has.
    Rectangle AreaOf(const Words& name);
    std::uint32_t Handle() { return m_handles[Between(0, static_cast<int>(m_handles.size()) - 1)]; }
    std::reference_wrapper<std::uint32_t> NewHandle() { return m_handles.emplace_back(); }

    std::string Path(const char* name) const { return m_folder + '/' + name; }
    /// One of the files when it is sound.
    Words PathLike(std::initializer_list<const char*> names);
    Words BookPath() { return PathLike({"first.xlsx", "second.xlsx", "third.xlsx"}); }
    Words TemplatePath() { return m_templatePath.empty() || OneIn(3) ? BookPath() : m_templatePath; }
    std::vector<std::uint8_t> TemplateBytes();
    std::istringstream TemplateStream() { return std::istringstream(TemplateContent()); }
    std::ofstream Output() { return std::ofstream(Path(OneIn(5) ? "missing/stream" : "stream.xlsx")); }

    DavoVodu report;

private:
    template <class T>
    static std::string Print(const T& argument) {
        if constexpr (std::is_same_v<T, Words>) {
            return argument.text ? testing::PrintToString(argument.text->substr(0, 60)) : "null";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int>(argument));
        } else if constexpr (std::is_same_v<T, Rectangle>) {
            return testing::PrintToString(
                std::tuple(argument.X, argument.Y, argument.Width, argument.Height));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Value>) {
            return testing::PrintToString(argument).substr(0, 120);
        } else {
            return "_";
        }
    }

    void Make(const char* name, const std::vector<std::string>& arguments, const std::function<void()>& call);
    void MakeShortOfMemory(const std::function<void()>& call);
    void Open();
    void Select();
    Words Expression();
    std::string TemplateContent();

    std::string m_folder;
    std::string m_templatePath;
    Options m_options;
    std::ofstream m_list;
    int m_calls = 0;
    std::set<int> m_refused;
    /// Those that were given out, closed or not, after the default book's and one that is nobody's.
    std::deque<std::uint32_t> m_handles{0, UINT32_MAX};
};

/// Draws one of the calls of all public members, and makes it.
void MakeAnyCall(Caller& caller);

}  // namespace tabrix::test

/// Has the Caller `a` call a member. The braces draw the arguments from left to right.
#define INVOKE(member, ...) \
    a.Invoke(               \
        #member, [&](auto&... arguments) { a.report.member(arguments...); }, std::tuple{__VA_ARGS__})
