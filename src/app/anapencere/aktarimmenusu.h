#pragma once

class QWidget;
class QString;

// "İşlemler → Dışa Aktar / İçe Aktar": the file is asked for, the work runs
// off the interface thread behind a progress window with a cancel button,
// and the result is shown. "Kasayı Dışa Aktar (CSV)" asks the date range
// before the file.
namespace AktarimMenusu {

void DisaAktar(QWidget* sahip, const QString& veritabaniYolu);
void IceAktar(QWidget* sahip, const QString& veritabaniYolu);
// The cash book as CSV: the date range is asked first, then the file.
void KasaDisaAktar(QWidget* sahip, const QString& veritabaniYolu);

}  // namespace AktarimMenusu
