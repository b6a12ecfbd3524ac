#pragma once

#include <QString>

namespace zavvo {

/// Draws a built library from its files, with ids and sizes, as TYPE-light.png and TYPE-dark.png for each asset type.
void WriteContactSheets(const QString& libraryFolder, const QString& sheetFolder);

} // namespace zavvo
