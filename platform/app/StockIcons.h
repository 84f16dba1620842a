#pragma once
// The system's stock icons by kind, at their natural size (32 x 32 pixels).

#include <QIcon>
#include <QPixmap>

enum class TStockIcon { None, Application, Information, Warning, Error, Question, WinLogo };

constexpr int kStockIconSize = 32;

QIcon StockIcon(TStockIcon kind);
// A null pixmap for None.
QPixmap StockIconPixmap(TStockIcon kind);
