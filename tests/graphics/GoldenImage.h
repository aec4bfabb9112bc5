// Pictures compared exactly with reviewed ones under tests/fixtures/graphics. Set QARVEN_REGENERATE_GOLDEN=1 to
// write them anew (then review them before committing).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <string>

namespace qarven::test {

// Brings the drawn picture and the stored PNG to RGB32, so that only size and pixel colours can
// make them differ, and leaves the drawn picture as name-actual.png on a mismatch. With the
// variable set it writes the PNG and skips the test. A failure or skip returns from this function
// alone, so callers make it their last step.
inline void CheckGolden(const QImage& drawn, const std::string& name)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    const QString golden = QString(QARVEN_FIXTURES) + "/graphics/" + QString::fromStdString(name) + ".png";
    if (!qEnvironmentVariableIsEmpty("QARVEN_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(image.save(golden)) << golden.toStdString();
        GTEST_SKIP() << "wrote " << golden.toStdString();
    }
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no picture " << golden.toStdString() << "; set QARVEN_REGENERATE_GOLDEN=1";
    if (expected != image) {
        const QString actual = QString(QARVEN_BIN_DIR) + "/" + QString::fromStdString(name) + "-actual.png";
        image.save(actual);
        FAIL() << name << " differs from " << golden.toStdString() << "; drawn: " << actual.toStdString();
    }
}

}  // namespace qarven::test
