#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/archivo_atomico.h"
#include "support/vigia_fifo.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

class ArchivoAtomico : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "quirvano_atomico_XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override { fs::remove_all(carpeta); }

  std::string Lee(const fs::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::stringstream contenido;
    contenido << entrada.rdbuf();
    return contenido.str();
  }
  int ArchivosEnCarpeta() {
    return static_cast<int>(std::distance(fs::directory_iterator(carpeta), {}));
  }

  // Every write larger than `limite` bytes fails part-way, as on a full disk.
  struct LimiteTamano {
    explicit LimiteTamano(rlim_t limite) {
      std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &anterior);
      rlimit nuevo = anterior;
      nuevo.rlim_cur = limite;
      setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    ~LimiteTamano() { setrlimit(RLIMIT_FSIZE, &anterior); }
    rlimit anterior{};
  };

  fs::path carpeta;
};

TEST_F(ArchivoAtomico, EscribeYReemplazaSinDejarTemporales) {
  const std::string ruta = (carpeta / "QUIRV34.INI").string();
  ASSERT_TRUE(EscribeArchivoAtomico(ruta, "primero"));
  EXPECT_EQ(Lee(ruta), "primero");
  ASSERT_TRUE(EscribeArchivoAtomico(ruta, std::string("dos\0bytes", 9)));
  EXPECT_EQ(Lee(ruta), std::string("dos\0bytes", 9));
  EXPECT_EQ(ArchivosEnCarpeta(), 1);
}

TEST_F(ArchivoAtomico, UnFalloDejaElArchivoAnterior) {
  const std::string ruta = (carpeta / "QUIRV34.INI").string();
  ASSERT_TRUE(EscribeArchivoAtomico(ruta, "antiguo"));
  {
    LimiteTamano limite(100);
    EXPECT_FALSE(EscribeArchivoAtomico(ruta, std::string(5000, 'x')));
  }
  EXPECT_EQ(Lee(ruta), "antiguo");
  EXPECT_EQ(ArchivosEnCarpeta(), 1);

  // A folder in place of the file: the rename fails and nothing is left behind.
  fs::create_directory(carpeta / "ocupado");
  fs::create_directory(carpeta / "ocupado" / "dentro");
  EXPECT_FALSE(EscribeArchivoAtomico((carpeta / "ocupado").string(), "x"));
  EXPECT_TRUE(fs::is_directory(carpeta / "ocupado" / "dentro"));
  EXPECT_EQ(ArchivosEnCarpeta(), 2);
}

// The permissions of the file replaced are kept, except that the program can
// always read back and rewrite what it wrote.
TEST_F(ArchivoAtomico, ElArchivoEscritoSiempreSePuedeReleer) {
  const struct {
    fs::perms antes, despues;
  } casos[] = {
      {fs::perms::none, fs::perms::owner_read | fs::perms::owner_write},
      {fs::perms::owner_write, fs::perms::owner_read | fs::perms::owner_write},
      {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
      {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
  };
  const fs::path ruta = carpeta / "prueba.man";
  for (const auto& caso : casos) {
    std::ofstream(ruta) << "antiguo";
    fs::permissions(ruta, caso.antes);
    ASSERT_TRUE(EscribeArchivoAtomico(ruta.string(), "nuevo"));
    EXPECT_EQ(fs::status(ruta).permissions(), caso.despues) << static_cast<int>(caso.antes);
    EXPECT_EQ(Lee(ruta), "nuevo");
  }
}

// A file written where there was none takes the user's file-creation mask,
// read as it stands at the write, but the program can always read back and
// rewrite it.
TEST_F(ArchivoAtomico, UnArchivoNuevoSigueLaMascaraDelUsuario) {
  const struct {
    mode_t mascara;
    fs::perms modo;
  } casos[] = {
      {077, fs::perms::owner_read | fs::perms::owner_write},
      {022, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
      {002, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                fs::perms::others_read},
      {0777, fs::perms::owner_read | fs::perms::owner_write},
  };
  const fs::path ruta = carpeta / "QUIRV34.INI";
  for (const auto& caso : casos) {
    fs::remove(ruta);
    const mode_t anterior = ::umask(caso.mascara);
    const bool escrito = EscribeArchivoAtomico(ruta.string(), "nuevo");
    ::umask(anterior);
    ASSERT_TRUE(escrito);
    EXPECT_EQ(fs::status(ruta).permissions(), caso.modo) << std::oct << caso.mascara;
    EXPECT_EQ(Lee(ruta), "nuevo");
  }
  // A file replaced under the mask keeps its own mode.
  fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const mode_t anterior = ::umask(077);
  EXPECT_TRUE(EscribeArchivoAtomico(ruta.string(), "otra vez"));
  ::umask(anterior);
  EXPECT_EQ(fs::status(ruta).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

// The read calls this thread has made so far, as the kernel counts them;
// each count takes the same one read.
long LecturasDelHilo() {
  char texto[1024];
  const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
  const ssize_t n = fd < 0 ? -1 : ::read(fd, texto, sizeof texto - 1);
  if (fd >= 0) ::close(fd);
  if (n <= 0) return -1;
  texto[n] = '\0';
  const char* campo = std::strstr(texto, "syscr:");
  return campo == nullptr ? -1 : std::strtol(campo + 6, nullptr, 10);
}

// The settings file is replaced at every turn: its own mode is kept, and the
// user's mask, which only a new file takes, is not read for it. Nothing else
// in a write reads a file.
TEST_F(ArchivoAtomico, LaMascaraSoloSeLeeParaUnArchivoNuevo) {
  const long cuenta = LecturasDelHilo();
  ASSERT_GE(cuenta, 0) << "sin cuenta de lecturas del hilo";
  const long propias = LecturasDelHilo() - cuenta;
  const fs::path ruta = carpeta / "QUIRV34.INI";
  const auto lecturasAlEscribir = [&](const char* texto) {
    const long antes = LecturasDelHilo();
    EXPECT_TRUE(EscribeArchivoAtomico(ruta.string(), texto));
    return LecturasDelHilo() - antes - propias;
  };
  EXPECT_GT(lecturasAlEscribir("nuevo"), 0) << "a new file reads the mask";
  for (const char* texto : {"turno 1", "turno 2", "turno 3"}) EXPECT_EQ(lecturasAlEscribir(texto), 0);
  EXPECT_EQ(Lee(ruta), "turno 3");
}

// A FIFO nobody writes into, where the history is read: the reading does not
// wait on it, and it is left as it is.
TEST_F(ArchivoAtomico, UnaFifoNoSeEsperaNiSeSustituye) {
  const fs::path ruta = carpeta / "QUIRV34.HIS";
  prueba::VigiaFifo vigia(ruta);
  ASSERT_TRUE(vigia.Creada());
  std::string contenido;
  EXPECT_EQ(LeeArchivoRegular(ruta.string(), contenido).error, ENXIO);
  EXPECT_EQ(AbreArchivoRegular(ruta.string()), -1);
  EXPECT_FALSE(vigia.Termina()) << "an open waited on the FIFO";
  EXPECT_EQ(fs::symlink_status(ruta).type(), fs::file_type::fifo);
  EXPECT_EQ(ArchivosEnCarpeta(), 1);
}

TEST_F(ArchivoAtomico, CarpetaInexistente) {
  const fs::path ruta = carpeta / "no_existe" / "QUIRV34.HIS";
  EXPECT_FALSE(EscribeArchivoAtomico(ruta.string(), "x"));
  EXPECT_FALSE(fs::exists(carpeta / "no_existe"));
}

}  // namespace
}  // namespace quirvano
