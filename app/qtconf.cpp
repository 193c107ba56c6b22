// A build tool: writes the program's own qt.conf, Qt's paths as the Qt library it
// is built with names them before any application object exists (its built-in
// ones). The program carries the file as :/qt/etc/qt.conf, so Qt never reads a
// qt.conf from the program's folder, where another account could name plugins and
// translations of its own.
//
// usage: tavrin_qtconf OUTPUT
#include <cstdio>

#include <QFile>
#include <QLibraryInfo>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: tavrin_qtconf OUTPUT\n", stderr);
        return 2;
    }
    // The keys of qt.conf's [Paths] group, every one given: a key left out would
    // be taken relative to the program's folder.
    const struct {
        const char *key;
        QLibraryInfo::LibraryPath path;
    } keys[] = {
        {"Prefix", QLibraryInfo::PrefixPath},
        {"Documentation", QLibraryInfo::DocumentationPath},
        {"Headers", QLibraryInfo::HeadersPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
        {"Binaries", QLibraryInfo::BinariesPath},
        {"Plugins", QLibraryInfo::PluginsPath},
        {"QmlImports", QLibraryInfo::QmlImportsPath},
        {"ArchData", QLibraryInfo::ArchDataPath},
        {"Data", QLibraryInfo::DataPath},
        {"Translations", QLibraryInfo::TranslationsPath},
        {"Examples", QLibraryInfo::ExamplesPath},
        {"Tests", QLibraryInfo::TestsPath},
        {"Settings", QLibraryInfo::SettingsPath},
    };
    QByteArray text = "# Qt's own paths, written at build time (app/qtconf.cpp).\n[Paths]\n";
    for (const auto &entry : keys)
        text += QByteArray(entry.key) + '=' + QLibraryInfo::path(entry.path).toUtf8() + '\n';
    QFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush()) {
        std::fprintf(stderr, "tavrin_qtconf: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
