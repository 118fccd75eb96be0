#pragma once
// The white window background every window of the program shows, whatever the platform palette.

class QWidget;

void weisserHintergrund(QWidget& w);
