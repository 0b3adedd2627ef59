// code: the selected symbol as the "As Code" commands copy it, for web pages, programs and
// LaTeX.
#include <QString>
#include <QStringList>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "core/pictures/SymbolAsCode.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell::cli {
namespace {

QString formNames()
{
    QStringList names;
    for (const CodeForm form : codeForms())
        names << codeFormName(form);
    return names.join(QStringLiteral(", "));
}

// Without --form, every form that applies, one a line after its name and a tab; with it, that
// form alone, or exit status 2 where it does not apply.
int runCode(const Options& options)
{
    const std::string fontName = options.required("--font");
    requireInstalledFont(fontName);
    const QString family = QString::fromStdString(fontName);
    if (!options.value("--code"))
        throw UsageError("option --code is required");
    const int code = *options.code(family);
    const bool symbolFont = isSymbolFamily(family);
    const std::string symbolName =
        "code " + std::to_string(code) + " of " + nameInMessage(fontName);

    if (const std::optional<std::string> name = options.value("--form")) {
        const std::optional<CodeForm> form = codeFormNamed(QString::fromStdString(*name));
        if (!form)
            throw UsageError("option --form takes one of " + formNames().toStdString());
        const std::optional<QString> text = symbolAsCode(*form, family, code, symbolFont);
        if (!text)
            throw Refusal(symbolName + " has no " + *name + " form");
        writeOutput(Options(), text->toStdString() + '\n');
        return 0;
    }
    std::string lines;
    for (const CodeForm form : codeForms()) {
        if (const std::optional<QString> text = symbolAsCode(form, family, code, symbolFont))
            lines += codeFormName(form).toStdString() + '\t' + text->toStdString() + '\n';
    }
    // A code the font's code page leaves unassigned has no character to write.
    if (lines.empty())
        throw Refusal(symbolName + " stands for no character");
    writeOutput(Options(), lines);
    return 0;
}

CommandDescription describeCode()
{
    CommandDescription command;
    command.name = "code";
    command.summary = "the symbol as code for web pages, programs and LaTeX";
    command.description =
        "The forms of a code that Copy > As Code offers: without --form every form that applies, "
        "one a line after its name and a tab; with --form that form alone (exit status 2 where it "
        "does not apply to the symbol).";
    OptionDescription font = fontNameOption();
    font.help = "the font family";
    command.options = {font, codeOption(),
                       choiceOption("--form", "FORM", "one form only",
                                    {"unicode", "html", "c", "json", "pifont", "fontspec"})};
    command.examples = {"code --font Wingdings --code 74 --form html"};
    return command;
}

const CommandRegistration registration(describeCode(), runCode);

} // namespace
} // namespace glyphwell::cli
