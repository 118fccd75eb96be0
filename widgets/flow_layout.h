#pragma once
// A row of controls that wraps into further rows when the width runs out: the main window's lower
// button row keeps every button reachable on narrow screens.

#include <QLayout>
#include <QList>

class FliessLayout : public QLayout {
public:
    explicit FliessLayout(QWidget* parent = nullptr);
    ~FliessLayout() override;
    FliessLayout(const FliessLayout&) = delete;
    FliessLayout& operator=(const FliessLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items row by row inside rect (only measures when anordnen is false) and returns
    // the height used.
    int ordne(const QRect& rect, bool anordnen) const;

    QList<QLayoutItem*> m_items;
};
