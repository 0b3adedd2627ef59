// code: the selected symbol as the "As Code" commands copy it, for web pages, programs and
// LaTeX.
#include <QString>
#include <QStringList>
#include <iostream>

#include "cli/Command.h"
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
int runCode(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--form"}, {});
    const QString family = QString::fromStdString(options.required("--font"));
    if (family.isEmpty())
        throw UsageError("option --font needs a font name");
    if (!options.value("--code"))
        throw UsageError("option --code is required");
    const int code = *options.integer("--code", kFirstCode, kLastCode);
    const bool symbolFont = isSymbolFamily(family);

    if (const std::optional<std::string> name = options.value("--form")) {
        const std::optional<CodeForm> form = codeFormNamed(QString::fromStdString(*name));
        if (!form)
            throw UsageError("option --form takes one of " + formNames().toStdString());
        const std::optional<QString> text = symbolAsCode(*form, family, code, symbolFont);
        if (!text) {
            std::cerr << "glyphwell-cli code: code " << code << " of " << family.toStdString()
                      << " has no " << *name << " form\n";
            return 2;
        }
        std::cout << text->toStdString() << '\n';
        return 0;
    }
    for (const CodeForm form : codeForms()) {
        if (const std::optional<QString> text = symbolAsCode(form, family, code, symbolFont))
            std::cout << codeFormName(form).toStdString() << '\t' << text->toStdString() << '\n';
    }
    return 0;
}

const CommandRegistration registration("code", runCode);

} // namespace
} // namespace glyphwell::cli
