/*
 * Draws random arguments, lists every call that goes through INVOKE and makes it on one report
 * object. Step selects cells and then has MakeAnyCall pick a call; INVOKE collects the arguments
 * in a tuple, and Make writes them to the list, makes the call and records the error number. The
 * draws come from one seeded source, so one draw more or less changes what follows for the same
 * seed.
 */
#include "stress/caller.h"

#include <algorithm>
#include <filesystem>

#include "stress/out_of_memory.h"
#include "support/one_printer.h"

namespace tabrix::test {
namespace {

// Width and Height are taken as the far corner, not as an extent: X = 2 with Width = 51 spans 49
// and passes, with 52 it does not. The absolute value covers corners in reverse order.
bool IsQuickToFill(const Rectangle& area) {
    return std::abs(area.Width - area.X) < 50 && std::abs(area.Height - area.Y) < 200;
}

/// A book or an expression that is refused still takes the place of the one that was selected.
bool Selects(std::string_view member) {
    // Covers Cell and CellOff, and names such as OpenBook or CloseBookEx.
    return member.starts_with("Cell") || member.find("Book") != std::string_view::npos;
}

}  // namespace

Caller::Caller(unsigned seed, std::string folder, std::string templatePath, Options options)
    : Dice(seed),
      m_folder(std::move(folder)),
      m_templatePath(std::move(templatePath)),
      m_options(std::move(options)) {
    // Creates the folder itself as well, which must exist before the list and the pictures are
    // written into it.
    std::filesystem::create_directories(Path("temporary"));
    m_list.open(Path("calls"));
    // With unitbuf each piece is flushed at once, so a call that crashes the process is still the
    // last one in the list.
    m_list << std::unitbuf << "seed " << seed << ", template \"" << m_templatePath << '"';
    for (const char* picture : {"picture.png", "picture.JPG", "picture.emf"})
        WriteFile(Path(picture), "pixels");
    report.set_TemporaryPath(Path("temporary"));
    report.set_Printers(std::make_shared<OnePrinter>(Flag()));
    report.OpenDocument(Path("document"));
    Open();
}

/// These two settings are the process's.
Caller::~Caller() {
    report.set_KeyWord("**");
    report.set_VarInsertMode(xlVarInsertMode::All);
}

// Goes back to the default book. A first.xlsx that was saved earlier is opened again in place;
// otherwise it starts from the template or, without one, as a new book.
void Caller::Open() {
    // INVOKE expects the caller under the name a.
    Caller& a = *this;
    const Words path = Path("first.xlsx");
    report.SelectBook(0);
    if (std::filesystem::exists(*path.text)) {
        INVOKE(OpenBook, path, Words(nullptr));
    } else if (m_templatePath.empty()) {
        INVOKE(CreateBook, path, Between(1, 3), Version());
    } else {
        INVOKE(OpenBook, path, Words(m_templatePath));
    }
}

void Caller::Step() {
    // Only one time in three, so that calls without an open book are tried as well.
    if (report.get_SheetCount() < 0 && OneIn(3)) Open();
    Select();
    MakeAnyCall(*this);
}

void Caller::Finish() {
    Caller& a = *this;
    INVOKE(CloseBook, true);
    // The handles include 0, UINT32_MAX and those closed before, so some of these calls have no
    // book to close.
    for (const std::uint32_t handle : m_handles) INVOKE(CloseBookEx, true, handle);
}

void Caller::Make(const char* name, const std::vector<std::string>& arguments,
                  const std::function<void()>& call) {
    m_list << '\n' << ++m_calls << ' ' << name;
    for (const std::string& argument : arguments) m_list << ' ' << argument;
    // Few members reset the error number. This sets another one, and changes nothing else.
    report.SelectBook(UINT32_MAX - 1);
    // The number is counted and the arguments are drawn by now, so a call that is left out still
    // has its line and the later ones keep their numbers.
    if (m_options.leftOut.contains(m_calls)) return;
    m_options.shortOfMemory&& OneIn(8) ? MakeShortOfMemory(call) : call();
    if (report.get_ErrorNo() == xlErrorNo::InvalidArgument && !Selects(name)) m_refused.insert(m_calls);
    // BadHandle still stands from the selection above when the call set no error number, so
    // nothing is printed then. A call that sets BadHandle itself looks the same.
    if (report.get_ErrorNo() != xlErrorNo::BadHandle) m_list << " -> " << Print(report.get_ErrorNo());
}

// Only a failed allocation is caught; any other exception passes on. The fault is destroyed before
// the handler runs, as it is local to the try block.
void Caller::MakeShortOfMemory(const std::function<void()>& call) try {
    // Limits of different magnitude make small numbers frequent: with 3 as the limit, one in four
    // draws is 0.
    const int most = OneOf({3, 30, 300, 3000});
    const OutOfMemory fault{Between(0, most), Flag()};
    call();
} catch (const std::bad_alloc&) {
    m_list << " ran out of memory";
}

void Caller::Select() {
    Caller& a = *this;
    const Rectangle area = Area();
    // Half of the draws select by a plain expression, the other five forms share the rest.
    switch (Between(0, 9)) {
        case 0: INVOKE(Pos, area.X, area.Y); break;
        case 1: INVOKE(Pos, area.X, area.Y, area.Width, area.Height); break;
        case 2: INVOKE(PosOff, area.X, area.Y, area.Width, area.Height); break;
        case 3: INVOKE(Cell, Expression(), Int(-1, 3), Int(-1, 3)); break;
        case 4: INVOKE(CellOff, Expression(), Column(), Row()); break;
        default: INVOKE(Cell, Expression());
    }
}

Words Caller::Expression() {
    switch (Between(0, 11)) {
        case 0:
            return TextLike(
                {"B:D", "3:5", "XFD:XFE", "A0", "b 2", "A1:", ",", "A1_[1:2]", "A1_[-2147483648:"});
        case 1: return Variable();
        case 2: {
            Words name = Name();
            // A name that covers a large area would make each later write slow, so A1 stands in
            // for it. A name without areas passes, since all_of holds for an empty list.
            return std::ranges::all_of(report.NameRangePos(name), IsQuickToFill) ? name : "A1";
        }
        case 3: {
            // Drawn in a statement of its own, because the operands of + have no fixed order and
            // the same seed could give another text elsewhere.
            const std::string first = Range();
            return first + ',' + Range();
        }
        default: return Range();
    }
}

/// Adding sheets by the thousand is slow, and right.
int Caller::SheetCount() {
    const int count = Int(1, 2);
    // 4 to 65535 become 3, while 0, negative counts and 65536 or more are passed on for the member
    // to deal with.
    return count > 3 && count < 65536 ? 3 : count;
}

Words Caller::Variable() {
    const std::vector<CellPosition> all = report.GetVarNames();
    // Also without variables there is something to ask for, and one time in five a text that need
    // not be in the book.
    if (all.empty() || OneIn(5)) return TextLike({"**Name", "**"});
    return all[Between(0, static_cast<int>(all.size()) - 1)].name;
}

Words Caller::Name() {
    const std::vector<std::string> all = report.RangeNames();
    if (all.empty() || OneIn(5)) return TextLike({"_xlnm.Print_Area", "_xlnm.Print_Titles", "Unknown"});
    return all[Between(0, static_cast<int>(all.size()) - 1)];
}

Rectangle Caller::AreaOf(const Words& name) {
    // The area may therefore belong to the name or have nothing to do with it.
    const std::vector<Rectangle> all = report.NameRangePos(name);
    return all.empty() || OneIn(5) ? Area() : all[Between(0, static_cast<int>(all.size()) - 1)];
}

Words Caller::PathLike(std::initializer_list<const char*> names) {
    if (!OneIn(6)) return Path(OneOf(names));
    // No path, an empty one, a folder, a missing folder, a byte that is not UTF-8, an embedded
    // zero and a file name that is too long. The zero is appended as a character, since a literal
    // would end there.
    return OneOf<Words>({nullptr, "", m_folder, Path("missing/file"), Path("\xFF"), Path("a") + '\0' + "b",
                         Path("") + std::string(600, 'x')});
}

std::string Caller::TemplateContent() {
    std::string content = ReadFile(TemplatePath().text.value_or(""));
    // One time in eight only the first half is left, which cuts the package off in the middle.
    if (OneIn(8)) content.resize(content.size() / 2);
    return content;
}

std::vector<std::uint8_t> Caller::TemplateBytes() {
    const std::string content = TemplateContent();
    return {content.begin(), content.end()};
}

}  // namespace tabrix::test
