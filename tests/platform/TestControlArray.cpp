/*
 * Checks that a ControlArray keeps each control under its own index with gaps between them. It
 * answers nullptr for an index it lacks, and it lists and iterates its members in ascending index
 * order whatever order they were added in.
 */
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(ControlArray, MembersAreFoundByIndexAcrossGapsAndVisitedInIndexOrder) {
    QWidget window;
    ControlArray<ImageControl> image3;
    for (int index : {22, 0, 16, 18})
        image3.add(new ImageControl(index, &window));

    EXPECT_EQ(image3.size(), 4);
    EXPECT_TRUE(image3.contains(18));
    EXPECT_FALSE(image3.contains(17));
    EXPECT_EQ(image3[17], nullptr);
    ASSERT_NE(image3[16], nullptr);
    EXPECT_EQ(image3[16]->index(), 16);
    EXPECT_EQ(image3.indexes(), QList<int>({0, 16, 18, 22}));

    QList<int> visited;
    for (ImageControl* member : image3)
        visited.append(member->index());
    EXPECT_EQ(visited, QList<int>({0, 16, 18, 22}));
}
