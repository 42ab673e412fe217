#include "platform/retencion_carpeta.h"

#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace quirvano {

namespace {

QString RutaRetencion(const std::string& carpeta) {
  return QFile::decodeName(QByteArray::fromStdString(carpeta + ArchivoRetencion));
}

}  // namespace

RetencionCarpeta::RetencionCarpeta(const std::string& carpeta)
    : cerrojo_(std::make_unique<QLockFile>(RutaRetencion(carpeta))), estado_(EstadoRetencion::Retenida) {
  // A copy may run for days: its hold is stale only once its process is gone
  // (or the machine has started again since), never because of its age.
  cerrojo_->setStaleLockTime(0);
  if (cerrojo_->tryLock(0)) return;
  // A copy that died in the instant it was making its hold leaves a file that
  // names no process, which no pid can ever show stale: once it is older than
  // any copy takes to write its name into it, it is taken over all the same.
  if (cerrojo_->error() == QLockFile::LockFailedError && !cerrojo_->getLockInfo(nullptr, nullptr, nullptr)) {
    const qint64 edad = QFileInfo(RutaRetencion(carpeta)).lastModified().msecsTo(QDateTime::currentDateTime());
    if (edad > EdadRetencionIlegible && cerrojo_->removeStaleLockFile() && cerrojo_->tryLock(0)) return;
  }
  // A folder that cannot be written takes no hold and needs none, as no copy
  // can write over another's there; a lock file found in it, left when it
  // could still be written, stops nothing.
  const bool otraCopia =
      cerrojo_->error() == QLockFile::LockFailedError && ::access(carpeta.c_str(), W_OK) == 0;
  estado_ = otraCopia ? EstadoRetencion::OtraCopia : EstadoRetencion::SinRetencion;
}

RetencionCarpeta::~RetencionCarpeta() = default;

}  // namespace quirvano
