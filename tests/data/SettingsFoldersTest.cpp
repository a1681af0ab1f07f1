#include <gtest/gtest.h>

#include "data/SettingsFolders.h"

namespace {

TEST(SettingsFolders, FolderUnderTheDriveRootIsStoredRelativeToIt) {
    const std::string root = "/home/manager/a-rather-long-drive-folder-name";
    const auto stored = data::settingsFolderText(root + "/ZIRIVIRO/BackUp12345/", root);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "\\ZIRIVIRO\\BackUp12345\\");
    EXPECT_EQ(data::folderFromSettings(*stored, root), root + "/ZIRIVIRO/BackUp12345/");
    // Without its closing separator the same text is stored.
    EXPECT_EQ(data::settingsFolderText(root + "/ZIRIVIRO/BackUp12345", root), stored);
    // The drive root itself.
    EXPECT_EQ(data::settingsFolderText(root, root), "\\");
}

TEST(SettingsFolders, OtherFoldersAreStoredAsTheyAreWhenTheyFit) {
    const std::string root = "/home/manager";
    EXPECT_EQ(data::settingsFolderText("/media/usb/backup/", root), "/media/usb/backup/");
    EXPECT_EQ(data::folderFromSettings("/media/usb/backup/", root), "/media/usb/backup/");
    // A folder whose name only begins like the root is not under it.
    EXPECT_EQ(data::settingsFolderText("/home/manager2/x/", root), "/home/manager2/x/");
}

TEST(SettingsFolders, AFolderThatDoesNotFitIsRefusedNeverCut) {
    const std::string root = "/home/manager";
    EXPECT_FALSE(data::settingsFolderText("/media/usb/a-very-long-folder-name-for-backups/", root));
    EXPECT_FALSE(data::settingsFolderText(root + "/ZIRIVIRO/BackUp12345/and-a-deep-sub-folder-too/", root));
    // Exactly 36 characters fit.
    const std::string exact = "/" + std::string(34, 'x') + "/";
    EXPECT_EQ(data::settingsFolderText(exact, root), exact);
    EXPECT_FALSE(data::settingsFolderText("/" + std::string(35, 'x') + "/", root));
    // Width counts characters, not bytes.
    const std::string accented = "/" + std::string(30, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9/";  // 35 characters
    EXPECT_TRUE(data::settingsFolderText(accented, root));
    const std::string message = data::folderTooLongMessage("/media/usb/a-very-long-folder-name-for-backups/");
    EXPECT_NE(message.find("/media/usb/a-very-long-folder-name-for-backups/"), std::string::npos);
    EXPECT_NE(message.find("36"), std::string::npos);
}

// A network folder is not under the drive root: it is kept and read back as it is.
TEST(SettingsFolders, ANetworkFolderReadsBackAsItIs) {
    EXPECT_EQ(data::folderFromSettings("\\\\server\\share\\Backups\\", "C:\\"), "\\\\server\\share\\Backups\\");
}

TEST(SettingsFolders, EmptyTextIsNoFolder) { EXPECT_EQ(data::folderFromSettings("", "/home/manager"), ""); }

}  // namespace
