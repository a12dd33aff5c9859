// Qt's own texts are Czech from the start, whatever the user's locale (the
// tests run in the C locale): the standard buttons of Qt's dialogs and a text
// box's context menu; Czech is the default locale. Qt's catalogue comes from the first folder that holds
// it, the one beside the program before Qt's own; without one the programs
// start all the same. Each case makes its own application, as the program
// body does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/toolkit_texts.h"

namespace {

QString Caption(const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); }

TEST(ToolkitTexts, AreCzechFromTheStart) {
    platform::TApplication application("duolist");
    application.Initialize();
    EXPECT_EQ(QLocale().language(), QLocale::Czech);

    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(Caption(buttons.button(QDialogButtonBox::Save)), QStringLiteral("Uložit"));
    EXPECT_EQ(Caption(buttons.button(QDialogButtonBox::Cancel)), QStringLiteral("Zrušit"));
    EXPECT_EQ(Caption(buttons.button(QDialogButtonBox::Yes)), QStringLiteral("Ano"));
    EXPECT_EQ(Caption(buttons.button(QDialogButtonBox::No)), QStringLiteral("Ne"));

    QPlainTextEdit memo(QStringLiteral("42"));
    const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(items.contains(QStringLiteral("Kopírovat"))) << items.join(", ").toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Vybrat vše"))) << items.join(", ").toStdString();
}

// Folders as the cases name them: "none" does not exist, "empty" holds no
// catalogue, "own" and "also" hold Qt's Czech one, "qt" is Qt's own folder.
struct Folders {
    const char* Name;
    std::vector<const char*> Looked;  // in this order
    const char* Found;                // nullptr: none
};

void PrintTo(const Folders& c, std::ostream* os) { *os << c.Name; }

class CzechCatalogue : public testing::TestWithParam<Folders> {};

TEST_P(CzechCatalogue, ComesFromTheFirstFolderThatHoldsIt) {
    const QString qtOwn = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString catalogue = QStringLiteral("qtbase_cs.qm");
    ASSERT_TRUE(QFile::exists(QDir(qtOwn).filePath(catalogue))) << "Qt's Czech catalogue (qt6-translations-l10n)";
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const char* copy : {"own", "also"}) {
        ASSERT_TRUE(dir.mkdir(copy));
        ASSERT_TRUE(QFile::copy(QDir(qtOwn).filePath(catalogue), dir.filePath(copy) + "/" + catalogue));
    }
    ASSERT_TRUE(dir.mkdir("empty"));
    const auto where = [&](const QString& name) { return name == "qt" ? qtOwn : dir.filePath(name); };

    QStringList looked;
    for (const char* name : GetParam().Looked) looked << where(name);
    QTranslator translator;
    const QString found = platform::LoadCzechToolkitCatalogue(translator, looked);
    if (!GetParam().Found) {
        EXPECT_EQ(found, QString());
        EXPECT_TRUE(translator.isEmpty());
        return;
    }
    EXPECT_EQ(found, QDir(where(GetParam().Found)).filePath(catalogue));
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
}

const Folders kFolders[] = {
    {"BesideTheProgramFirst", {"own", "qt"}, "own"},
    {"PastFoldersWithout", {"none", "empty", "also", "own"}, "also"},
    {"QtsOwnWhereNothingIsBeside", {"none", "qt"}, "qt"},
    {"NoneAtAll", {"none", "empty"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Folders, CzechCatalogue, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<Folders>& info) { return std::string(info.param.Name); });

}  // namespace
