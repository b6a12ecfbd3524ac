#pragma once

#include <QString>

namespace zavvo {

/// Writes every picture, sticker and preview into the output folder, and last the manifest art.json.
void BuildLibrary(const QString& sourceFolder, const QString& emojiFontFile, const QString& outputFolder);

} // namespace zavvo
