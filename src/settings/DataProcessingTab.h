#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class PictureBox;
class QCheckBox;
class QGroupBox;
class SharedForm;

// The tab "数据处理": the chosen kinds of records emptied (清空数据), or every table but the members
// and the remembered sign-in (初始化).
class DataProcessingTab : public QObject {
    Q_OBJECT
public:
    // The frames are built in the tab's view; the buttons' captions go into `Label17`.
    DataProcessingTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label17);

    bool ClearSelectedData();
    bool InitialiseAllData();

    QGroupBox* ClearFrame = nullptr;      // Frame9(4) "清除数据"
    QGroupBox* InitialiseFrame = nullptr; // Frame9(5) "初始化数据"
    // Unticked at start; no command ticks or clears them, so a tick lasts until the user removes it.
    std::array<QCheckBox*, 5> Check3{};
    // The notes 1 (初始化数据) and 2 (清除数据).
    ControlArray<CaptionLabel> Label13;

private:
    // The tables emptied in one transaction; the failure's sentence begins with `failure`.
    bool emptyTables(const QStringList& tables, const QString& failure);

    SharedForm& form_;
};
