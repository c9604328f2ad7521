<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlertCaption</name>
    <message>
        <location filename="../controls/AlertCaption.h" line="+15"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <location filename="../settings/CfgFile.cpp" line="+167"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder cannot be created.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>DownloadArgs</name>
    <message>
        <location filename="../engine/EngineArgs.cpp" line="+30"/>
        <source>MP3 Highest available (Recommended)</source>
        <translation>MP3 la mejor disponible (recomendado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>MP3 320 (Best Quality)</source>
        <translation>MP3 320 (máxima calidad)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>MP3  320 (Force Best Quality) </source>
        <translation>MP3  320 (forzar máxima calidad) </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MP3  192 (Force High Quality) </source>
        <translation>MP3  192 (forzar alta calidad) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 192 (High Quality)</source>
        <translation>MP3 192 (alta calidad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  128 (Force Mid Quality)</source>
        <translation>MP3  128 (forzar calidad media)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 128 (Mid Quality)</source>
        <translation>MP3 128 (calidad media)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  96   (Force Low Quality)</source>
        <translation>MP3  96   (forzar baja calidad)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 96 (Low Quality)</source>
        <translation>MP3 96 (baja calidad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV Uncompressed</source>
        <translation>WAV sin comprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WAV (Uncompressed)</source>
        <translation>WAV (sin comprimir)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MAX</source>
        <extracomment>The highest picture the video has.</extracomment>
        <translation>MÁX</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>The download folder &quot;%1&quot; contains &quot;$&quot;, which the download engine would read as the start of a variable name and save somewhere else. Please choose a download folder without &quot;$&quot;.</source>
        <translation>La carpeta de descargas «%1» contiene «$», que el motor de descarga leería como el comienzo de un nombre de variable y guardaría en otro lugar. Elija una carpeta de descargas sin «$».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download folder &quot;%1&quot; begins with &quot;~&quot;, which the download engine would replace with your home folder. Please choose a download folder that does not begin with &quot;~&quot;.</source>
        <translation>La carpeta de descargas «%1» empieza por «~», que el motor de descarga sustituiría por su carpeta personal. Elija una carpeta de descargas que no empiece por «~».</translation>
    </message>
</context>
<context>
    <name>DownloadListModel</name>
    <message>
        <location filename="../frontend/DownloadListModel.cpp" line="+86"/>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normalize</source>
        <translation>Normalizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>DownloadOptionsPage</name>
    <message>
        <location filename="../settings/DownloadOptionsPage.cpp" line="+17"/>
        <source>Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.</source>
        <translation>Marque al menos un tipo de sección para que SponsorBlock la señale o la elimine, o desactívelo.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Subtitles</source>
        <translation>&amp;Subtítulos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>no subtitles</comment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download beside the video</source>
        <translation>Descargar junto al vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed in the video</source>
        <translation>Incrustar en el vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>For video downloads</source>
        <translation>Para descargas de vídeo</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lan&amp;guages</source>
        <translation>Idi&amp;omas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>for example en,de</source>
        <extracomment>The codes are the engine&apos;s and stay as they are.</extracomment>
        <translation>por ejemplo en,de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle languages</source>
        <translation>Idiomas de los subtítulos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;uto-generated subtitles count</source>
        <translation>Incluir los subtítulos &amp;automáticos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SponsorBloc&amp;k</source>
        <translation>SponsorBloc&amp;k</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <comment>SponsorBlock</comment>
        <extracomment>What becomes of the marked sections: nothing, marked as chapters, or cut out.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <comment>SponsorBlock</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What becomes of the sections the SponsorBlock users marked, of the kinds ticked below</source>
        <translation>Qué se hace con las secciones señaladas por los usuarios de SponsorBlock, de los tipos marcados abajo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Just the music: remove the non-music sections</source>
        <translation>Solo la &amp;música: eliminar las secciones sin música</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chooses Remove with the non-music sections: a clean song from a music video</source>
        <translation>Elige Eliminar con las secciones sin música: una canción limpia de un videoclip</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed c&amp;hapters</source>
        <translation>Incrustar &amp;capítulos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sp&amp;lit into one file per chapter</source>
        <translation>&amp;Dividir en un archivo por capítulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spee&amp;d limit</source>
        <translation>&amp;Límite de velocidad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none; for example 2M for 2 megabytes a second</source>
        <extracomment>&quot;2M&quot; is what the engine reads and stays as it is.</extracomment>
        <translation>ninguno; por ejemplo 2M para 2 megabytes por segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prox&amp;y</source>
        <translation>Prox&amp;y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none; for example socks5://127.0.0.1:9050</source>
        <translation>ninguno; por ejemplo socks5://127.0.0.1:9050</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every run of the video engine, searches included</source>
        <translation>Para cada ejecución del motor de vídeo, búsquedas incluidas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download archive</source>
        <translation>Registro de descargas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remember what was downloaded and skip it ne&amp;xt time</source>
        <translation>Recordar lo descargado y omitirlo la próxima &amp;vez</translation>
    </message>
    <message>
        <location filename="../settings/DownloadSettings.cpp" line="+58"/>
        <source>Spo&amp;nsor</source>
        <translation>&amp;Patrocinador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-pro&amp;motion</source>
        <translation>Autopromoció&amp;n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interaction &amp;reminder</source>
        <translation>&amp;Recordatorio de interacción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Intro</source>
        <translation>&amp;Introducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou&amp;tro</source>
        <translation>Créditos &amp;finales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>Vis&amp;ta previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-music s&amp;ection of a music video</source>
        <translation>Part&amp;e sin música de un videoclip</translation>
    </message>
</context>
<context>
    <name>DownloadsPanel</name>
    <message>
        <location filename="../frontend/DownloadsPanel.cpp" line="+74"/>
        <source>Cancel Download</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry failed</source>
        <translation>Reintentar las fallidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why did it fail?</source>
        <translation>¿Por qué falló?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Downloaded</source>
        <translation>Borrar descargadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Hay descargas en curso. Espere a que terminen.</translation>
    </message>
</context>
<context>
    <name>EngineErrorText</name>
    <message>
        <location filename="../engine/EngineErrorText.cpp" line="+31"/>
        <source>The site wants a sign-in to show it is not a bot.</source>
        <translation>El sitio pide iniciar sesión para comprobar que no es un bot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site, then try again.</source>
        <translation>Elija las cookies de un navegador en el que haya iniciado sesión en el sitio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is age-restricted: the site wants a signed-in adult.</source>
        <translation>El vídeo tiene restricción de edad: el sitio pide un adulto con la sesión iniciada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site with an adult account, then try again.</source>
        <translation>Elija las cookies de un navegador en el que haya iniciado sesión en el sitio con una cuenta de adulto y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is for the channel&apos;s members only.</source>
        <translation>El vídeo es solo para miembros del canal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in with a member&apos;s account, then try again.</source>
        <translation>Elija las cookies de un navegador en el que haya iniciado sesión con una cuenta de miembro y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The browser&apos;s cookies could not be read.</source>
        <translation>No se pudieron leer las cookies del navegador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close that browser and try again, or choose another browser or a cookies.txt file.</source>
        <translation>Cierre ese navegador y vuelva a intentarlo, o elija otro navegador o un archivo cookies.txt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site limits requests from this address for now.</source>
        <translation>El sitio limita por ahora las solicitudes desde esta dirección.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait a few minutes: the queue waits and tries the row once more by itself. If the site still refuses, wait up to an hour, and set a pause between downloads in the settings.</source>
        <translation>Espere unos minutos: la cola espera y vuelve a intentar la fila una vez más por sí sola. Si el sitio sigue rechazándola, espere hasta una hora y establezca una pausa entre descargas en la configuración.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine has no JavaScript runtime for this site.</source>
        <translation>El motor de vídeo no tiene un entorno de ejecución de JavaScript para este sitio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the engine kit: it brings a current engine with the runtime it needs.</source>
        <translation>Obtenga el kit del motor: trae un motor actual con el entorno de ejecución que necesita.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not solve the site&apos;s player challenge.</source>
        <translation>El motor de vídeo no pudo resolver el desafío del reproductor del sitio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine with its runtime solves it.</source>
        <translation>Obtenga o actualice el kit del motor: un motor actual con su entorno de ejecución lo resuelve.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the video&apos;s data (HTTP error 403).</source>
        <translation>El sitio rechazó los datos del vídeo (error HTTP 403).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: the site refuses engines that are out of date.</source>
        <translation>Obtenga o actualice el kit del motor: el sitio rechaza los motores desactualizados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not read the site&apos;s page.</source>
        <translation>El motor de vídeo no pudo leer la página del sitio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine reads the site as it is today.</source>
        <translation>Obtenga o actualice el kit del motor: un motor actual lee el sitio tal como es hoy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen quality is not available for this video.</source>
        <translation>La calidad elegida no está disponible para este vídeo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another quality (or &quot;Best&quot;) and add the video again.</source>
        <translation>Elija otra calidad (o la más alta) y vuelva a añadir el vídeo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is private.</source>
        <translation>El vídeo es privado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the people its owner chose can watch it.</source>
        <translation>Solo pueden verlo las personas que eligió su propietario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The live event has not begun yet.</source>
        <translation>El evento en directo aún no ha empezado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again once it has begun.</source>
        <translation>Vuelva a intentarlo cuando haya empezado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video is not available in your country.</source>
        <translation>El vídeo no está disponible en su país.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it where you are.</source>
        <translation>El sitio no lo muestra donde usted se encuentra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video has been removed from the site.</source>
        <translation>El vídeo se ha eliminado del sitio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The converter ffmpeg is missing.</source>
        <translation>Falta el conversor ffmpeg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install ffmpeg (Debian: the package &quot;ffmpeg&quot;), then try again.</source>
        <translation>Instale ffmpeg (Debian: el paquete «ffmpeg») y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk of the download folder is full.</source>
        <translation>El disco de la carpeta de descargas está lleno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on it or choose another download folder.</source>
        <translation>Libere espacio en él o elija otra carpeta de descargas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page was not found (HTTP error 404).</source>
        <translation>No se encontró la página (error HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused access (HTTP error 403).</source>
        <translation>El sitio denegó el acceso (error HTTP 403).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site answered with HTTP error %1.</source>
        <translation>El sitio respondió con el error HTTP %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine does not know this address.</source>
        <translation>El motor de vídeo no conoce esta dirección.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a web address the engine can open.</source>
        <translation>Esta no es una dirección web que el motor pueda abrir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site could not be found: check the address or the network.</source>
        <translation>No se encontró el sitio: compruebe la dirección o la red.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the connection.</source>
        <translation>El sitio rechazó la conexión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site did not answer in time.</source>
        <translation>El sitio no respondió a tiempo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is not available.</source>
        <translation>El vídeo no está disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it any more, or not to everyone.</source>
        <translation>El sitio ya no lo muestra, o no a todo el mundo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The engine&apos;s newest version could not be looked up.</source>
        <translation>No se pudo consultar la versión más reciente del motor.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Choose Browser Cookies...</source>
        <translation>Elegir cookies del navegador...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the Engine Kit</source>
        <translation>Obtener el kit del motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Another Quality</source>
        <translation>Elegir otra calidad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2</source>
        <extracomment>A failure told in plain words: %1 what happened, %2 what to do about it.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>EngineKitFetcher</name>
    <message>
        <location filename="../updates/EngineKitFetcher.cpp" line="+39"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No yt-dlp build fits this machine (%1, %2).</source>
        <translation>Ninguna compilación de yt-dlp sirve para este equipo (%1, %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no python3</source>
        <translation>sin python3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the platform-independent yt-dlp, run by this machine&apos;s %1</source>
        <translation>el yt-dlp independiente de la plataforma, ejecutado por el %1 de este equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)</source>
        <translation>el %1 autónomo (con su propio Python; este equipo no tiene python3 o es anterior a %2.%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the standalone %1 (its own Python inside; this machine&apos;s %2 is older than %3.%4)</source>
        <translation>el %1 autónomo (con su propio Python; el %2 de este equipo es anterior a %3.%4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no JavaScript runtime (Deno publishes none for %1)</source>
        <translation>ningún entorno de ejecución de JavaScript (Deno no publica ninguno para %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (Deno, the JavaScript runtime the site&apos;s pages need)</source>
        <translation>«%1» (Deno, el entorno de ejecución de JavaScript que necesitan las páginas del sitio)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2</source>
        <extracomment>Two things to fetch: %1 the engine, %2 the JavaScript runtime.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, into %2</source>
        <extracomment>%1: what is fetched, %2: the folder it goes into.</extracomment>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Deno is up to date</source>
        <translation>Deno está actualizado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The release&apos;s SHA-256 list (%1) has no entry for %2.</source>
        <translation>La lista SHA-256 de la versión (%1) no tiene ninguna entrada para %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+241"/>
        <source>No file can be written in %1.</source>
        <translation>No se puede escribir ningún archivo en %1.</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>%1 does not match the SHA-256 digest published with its release.</source>
        <translation>%1 no coincide con la suma SHA-256 publicada con su versión.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Downloading %1: %2 of %3</source>
        <translation>Descargando %1: %2 de %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading %1: %2</source>
        <translation>Descargando %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloading %1 from %2</source>
        <translation>Descargando %1 desde %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>%1 could not be written into %2: %3</source>
        <translation>No se pudo escribir %1 en %2: %3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 is larger than a SHA-256 list can be.</source>
        <translation>%1 es más grande de lo que puede ser una lista SHA-256.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no answer from %2 within %L3 s.</source>
        <translation>%1: sin respuesta de %2 en %L3 s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the server answered HTTP %2 for %3.</source>
        <translation>%1: el servidor respondió HTTP %2 para %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 arrived incomplete (%2 of %3 bytes).</source>
        <translation>%1 llegó incompleto (%2 de %3 bytes).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 could not be made executable: %2</source>
        <translation>No se pudo hacer ejecutable %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 could not be put in place: %2</source>
        <translation>No se pudo colocar %1 en su sitio: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Checking the new yt-dlp</source>
        <translation>Comprobando el nuevo yt-dlp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded yt-dlp does not run on this machine: %1</source>
        <translation>El yt-dlp descargado no funciona en este equipo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The downloaded yt-dlp does not start on this machine: %1</source>
        <translation>El yt-dlp descargado no se inicia en este equipo: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking %1</source>
        <translation>Desempaquetando %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a readable archive.</source>
        <translation>%1 no es un archivo comprimido legible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds &quot;%2&quot;, a link or a name outside its folder; it is not used.</source>
        <translation>%1 contiene «%2», un enlace o un nombre fuera de su carpeta; no se usa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds no &quot;deno&quot;.</source>
        <translation>%1 no contiene «deno».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;deno&quot; in %1 cannot be read.</source>
        <translation>No se puede leer «deno» en %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;deno&quot; in %1 is damaged.</source>
        <translation>«deno» en %1 está dañado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>deno could not be written into %1: %2</source>
        <translation>No se pudo escribir deno en %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;deno&quot; in %1 is shorter than the archive says.</source>
        <translation>«deno» en %1 es más corto de lo que indica el archivo comprimido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be written into %2.</source>
        <translation>No se pudo escribir %1 en %2.</translation>
    </message>
</context>
<context>
    <name>EngineLocation</name>
    <message>
        <location filename="../engine/EngineLaunch.cpp" line="+82"/>
        <source>beside the program</source>
        <extracomment>Where the engine in use is: in the program&apos;s own folder.</extracomment>
        <translation>junto al programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>engine kit</source>
        <extracomment>Where the engine in use is: the program&apos;s own engine kit.</extracomment>
        <translation>kit del motor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>system (%1)</source>
        <extracomment>Where the engine in use is: %1 its file on the system.</extracomment>
        <translation>sistema (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <extracomment>Where the engine in use is: there is no engine.</extracomment>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <location filename="../updates/EngineOffer.cpp" line="+67"/>
        <source>The video engine in use is yt-dlp of unknown version (%1).</source>
        <extracomment>%1: where the engine is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>El motor de vídeo en uso es yt-dlp de versión desconocida (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine in use is yt-dlp %1 (%2).</source>
        <extracomment>%1: the engine&apos;s version, %2: where it is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>El motor de vídeo en uso es yt-dlp %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No video engine (yt-dlp) was found on this machine.</source>
        <translation>No se encontró ningún motor de vídeo (yt-dlp) en este equipo.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 It is %n days old; the site changes faster than that.</source>
        <extracomment>%1: which engine is in use; %n: its age in days.</extracomment>
        <translation>
            <numerusform>%1 Tiene %n día de antigüedad; el sitio cambia más deprisa.</numerusform>
            <numerusform>%1 Tiene %n días de antigüedad; el sitio cambia más deprisa.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 It cannot update itself: &quot;%2&quot;</source>
        <extracomment>%1: which engine is in use, %2: the engine&apos;s own words.</extracomment>
        <translation>%1 No puede actualizarse a sí mismo: «%2»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1

VYK Clipvane can fetch a current engine of its own and keep it up to date: %2.

Download it now?</source>
        <extracomment>%1: what was found about the engine, %2: what would be fetched, and where.</extracomment>
        <translation>%1

VYK Clipvane puede obtener un motor actual propio y mantenerlo al día: %2.

¿Descargarlo ahora?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask again at start-up</source>
        <translation>No volver a preguntar al iniciar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Fetching the video engine...</source>
        <translation>Obteniendo el motor de vídeo...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine</source>
        <translation>Motor de vídeo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Engine kit: %1</source>
        <extracomment>%1: what was fetched (&quot;yt-dlp 2025.01.01; Deno.&quot;).</extracomment>
        <translation>Kit del motor: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The engine kit was not fetched: %1 The engine in use stays as it was.</source>
        <translation>No se obtuvo el kit del motor: %1 El motor en uso sigue como estaba.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fetching into %1</source>
        <translation>Obteniendo en %1</translation>
    </message>
</context>
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation>un argumento contiene un carácter NUL</translation>
    </message>
    <message numerus="yes">
        <location line="+52"/>
        <source>it did not start within %n seconds</source>
        <translation>
            <numerusform>no se inició en %n segundo</numerusform>
            <numerusform>no se inició en %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineUpdater</name>
    <message>
        <location filename="../app/EngineUpdater.cpp" line="+27"/>
        <source>update the video engine</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>actualizar el motor de vídeo</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <location filename="../engine/EngineWords.h" line="+78"/>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Ya está en la carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded before</source>
        <translation>Descargado antes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site limits requests: trying again in %1</source>
        <translation>El sitio limita las solicitudes: se reintenta en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking Version</source>
        <translation>Comprobando la versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine is UPDATED..</source>
        <translation>El motor de vídeo está ACTUALIZADO..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Engine has been UPDATED..</source>
        <translation>El motor de vídeo se ha ACTUALIZADO..</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty search string...</source>
        <translation>Cadena de búsqueda vacía...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a valid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video engine printed &quot;%1&quot; as a duration, which is not a number of seconds.</source>
        <translation>El motor de vídeo indicó «%1» como duración, que no es un número de segundos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine was not found. It was looked for as &quot;%1&quot; and as &quot;%2&quot; on the PATH.</source>
        <translation>No se encontró el motor de vídeo. Se buscó como «%1» y como «%2» en el PATH.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine &quot;%1&quot; could not be started: %2</source>
        <translation>No se pudo iniciar el motor de vídeo «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file may not be run. Make it executable (chmod +x) or fetch the engine again.</source>
        <translation>no se permite ejecutar el archivo. Hágalo ejecutable (chmod +x) u obtenga el motor de nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine &quot;%1&quot; stopped unexpectedly (signal %2).</source>
        <translation>El motor de vídeo «%1» se detuvo inesperadamente (señal %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine &quot;%1&quot; failed (exit code %2).</source>
        <translation>El motor de vídeo «%1» falló (código de salida %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cookies file &quot;%1&quot; could not be read: %2. Choose it again in the settings.</source>
        <translation>No se pudo leer el archivo de cookies «%1»: %2. Vuelva a elegirlo en la configuración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cookies file could not be copied to &quot;%1&quot;: %2</source>
        <translation>No se pudo copiar el archivo de cookies a «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no private folder could be made there</source>
        <translation>no se pudo crear allí una carpeta privada</translation>
    </message>
</context>
<context>
    <name>FieldProblem</name>
    <message>
        <location filename="../controls/FieldProblem.cpp" line="+22"/>
        <source>Value refused</source>
        <translation>Valor rechazado</translation>
    </message>
</context>
<context>
    <name>GetEngine</name>
    <message>
        <location filename="../app/GetEngine.cpp" line="+42"/>
        <source>Fetching %1</source>
        <translation>Obteniendo %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The engine kit was not fetched: %1</source>
        <translation>No se obtuvo el kit del motor: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The engine kit in %1 is not whole.</source>
        <translation>El kit del motor en %1 no está completo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The engine kit in %1 is ready: yt-dlp %2</source>
        <translation>El kit del motor en %1 está listo: yt-dlp %2</translation>
    </message>
</context>
<context>
    <name>GradientBar</name>
    <message>
        <location filename="../controls/GradientBar.cpp" line="+34"/>
        <source>%1%</source>
        <extracomment>The share done of a progress bar; put the sign where your language puts it.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>MessageReporter</name>
    <message numerus="yes">
        <location filename="../frontend/MessageReporter.cpp" line="+65"/>
        <source>%n downloads are running</source>
        <translation>
            <numerusform>Hay %n descarga en curso</numerusform>
            <numerusform>Hay %n descargas en curso</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is running</source>
        <translation>Hay una descarga en curso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Stop them and %2?</source>
        <translation>%1. ¿Detenerlas y %2?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Stop it and %2?</source>
        <translation>%1. ¿Detenerla y %2?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and 1 more row waits after them. Stop them and %2?</source>
        <translation>%1 y 1 fila más espera detrás. ¿Detenerlas y %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and 1 more row waits after it. Stop it and %2?</source>
        <translation>%1 y 1 fila más espera detrás. ¿Detenerla y %2?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 and %n more rows wait after them. Stop them and %2?</source>
        <translation>
            <numerusform>%1 y %n fila más espera detrás. ¿Detenerlas y %2?</numerusform>
            <numerusform>%1 y %n filas más esperan detrás. ¿Detenerlas y %2?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %n more rows wait after it. Stop it and %2?</source>
        <translation>
            <numerusform>%1 y %n fila más espera detrás. ¿Detenerla y %2?</numerusform>
            <numerusform>%1 y %n filas más esperan detrás. ¿Detenerla y %2?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 row is not finished. Remove it with the others?</source>
        <translation>1 fila no ha terminado. ¿Quitarla con las demás?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n rows are not finished. Remove them with the others?</source>
        <translation>
            <numerusform>%n fila no ha terminado. ¿Quitarla con las demás?</numerusform>
            <numerusform>%n filas no han terminado. ¿Quitarlas con las demás?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2</source>
        <extracomment>What happened, then what to do about it: two sentences.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <location filename="../engine/Mp3Decoder.cpp" line="+97"/>
        <source>no MP3 audio found</source>
        <translation>no se encontró audio MP3</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>the audio format changes within the file</source>
        <translation>el formato de audio cambia dentro del archivo</translation>
    </message>
</context>
<context>
    <name>Mp3Encoder</name>
    <message>
        <location filename="../engine/Mp3Encoder.cpp" line="+228"/>
        <location line="+63"/>
        <source>encoder error %1</source>
        <translation>error del codificador %1</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the encoder could not be set up</source>
        <translation>no se pudo configurar el codificador</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the audio ended early</source>
        <translation>el audio terminó antes de tiempo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no info frame</source>
        <translation>falta la trama de información</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unexpected encoder output</source>
        <translation>salida inesperada del codificador</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>cannot encode %1 Hz with %2 channels</source>
        <translation>no se pueden codificar %1 Hz con %2 canales</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>it could not be written whole; the disk may be full</source>
        <translation>no se pudo escribir completo; puede que el disco esté lleno</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+8"/>
        <source>the joined frames do not add up</source>
        <translation>las tramas unidas no cuadran</translation>
    </message>
</context>
<context>
    <name>NormalizeHook</name>
    <message>
        <location filename="../engine/NormalizeHook.cpp" line="+36"/>
        <source>Not normalized: the title holds a path separator</source>
        <translation>No normalizado: el título contiene un separador de ruta</translation>
    </message>
</context>
<context>
    <name>Normalizer</name>
    <message>
        <location filename="../engine/Normalizer.cpp" line="+111"/>
        <source>the file changed while it was normalised</source>
        <translation>el archivo cambió mientras se normalizaba</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>%1 (%2)</source>
        <extracomment>%1: why the file was not normalised, %2: the detail the decoder, encoder or system gave.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>no MP3 audio found</source>
        <translation>no se encontró audio MP3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normalized</source>
        <translation>Normalizado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: file not found</source>
        <translation>No normalizado: no se encontró el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be read</source>
        <translation>No normalizado: no se pudo leer el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no MP3 audio in the file</source>
        <translation>No normalizado: el archivo no contiene audio MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file is silent</source>
        <translation>No normalizado: el archivo está en silencio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the MP3 encoder failed</source>
        <translation>No normalizado: falló el codificador MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no temporary file could be made</source>
        <translation>No normalizado: no se pudo crear un archivo temporal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the tag could not be written</source>
        <translation>No normalizado: no se pudo escribir la etiqueta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be replaced</source>
        <translation>No normalizado: no se pudo sustituir el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: cancelled</source>
        <translation>No normalizado: cancelado</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the temporary folder &quot;%1&quot; does not exist</source>
        <translation>la carpeta temporal «%1» no existe</translation>
    </message>
</context>
<context>
    <name>OptionInput</name>
    <message>
        <location filename="../engine/DownloadOptions.cpp" line="+34"/>
        <source>&quot;%1&quot; is not a speed. Write a number of bytes a second, with K, M or G for kilo-, mega- or gigabytes: &quot;2M&quot; is 2 megabytes a second.</source>
        <translation>«%1» no es una velocidad. Escriba un número de bytes por segundo, con K, M o G para kilo-, mega- o gigabytes: «2M» son 2 megabytes por segundo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write the proxy as scheme://host:port, for example &quot;socks5://127.0.0.1:9050&quot; or &quot;http://proxy.example:3128&quot; (schemes: http, https, socks4, socks4a, socks5, socks5h).</source>
        <translation>Escriba el proxy como esquema://servidor:puerto, por ejemplo «socks5://127.0.0.1:9050» o «http://proxy.example:3128» (esquemas: http, https, socks4, socks4a, socks5, socks5h).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a proxy address. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a proxy address.</extracomment>
        <translation>«%1» no es una dirección de proxy. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A proxy that asks for a name and password cannot be used here: the settings would keep the password as plain text. Use a proxy without a password, for example a local one that signs in for you.</source>
        <translation>Aquí no se puede usar un proxy que pide nombre y contraseña: la configuración guardaría la contraseña como texto sin cifrar. Use un proxy sin contraseña, por ejemplo uno local que inicie sesión por usted.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a list of languages. Write language codes separated by commas, for example &quot;en,de&quot;, &quot;en.*&quot; for every kind of English, or &quot;all&quot;.</source>
        <translation>«%1» no es una lista de idiomas. Escriba códigos de idioma separados por comas, por ejemplo «en,de», «en.*» para todas las variantes de inglés, o «all».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.</source>
        <translation>Escríbalo como h:mm:ss, m:ss o segundos, por ejemplo 1:02:30.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to start from. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«%1» no es un tiempo de inicio válido. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to stop at. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«%1» no es un tiempo de fin válido. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The part to download cannot end at the very start.</source>
        <translation>La parte que se descarga no puede terminar justo al principio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The part to download must start before it ends: From %1 comes after To %2.</source>
        <extracomment>&quot;From&quot; and &quot;To&quot; are the captions of the time range&apos;s two fields.</extracomment>
        <translation>La parte que se descarga debe empezar antes de terminar: Desde %1 va después de Hasta %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not the address of a SponsorBlock server. Write it as https://host, for example &quot;https://sponsor.ajay.app&quot;.</source>
        <translation>«%1» no es la dirección de un servidor de SponsorBlock. Escríbala como https://servidor, por ejemplo «https://sponsor.ajay.app».</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../frontend/OptionsPanel.cpp" line="+39"/>
        <source>Normalize 0 Db ( recommended ) </source>
        <translation>Normalizar a 0 dB (recomendado) </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Select Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Audio quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio or video</source>
        <translation>Audio o vídeo</translation>
    </message>
</context>
<context>
    <name>PanelLook</name>
    <message>
        <location filename="../frontend/PanelLook.cpp" line="+28"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List URL</source>
        <translation>Listar URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Downloads</source>
        <translation>Añadir a descargas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check URL</source>
        <translation>Comprobar URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update the video engine now</source>
        <translation>Actualizar ahora el motor de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update the video engine at start</source>
        <translation>Actualizar el motor de vídeo al iniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Gravotte, the DJ mixing program</source>
        <translation>VYK Gravotte, el programa de mezcla para DJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Tamsel, the DJ training program</source>
        <translation>VYK Tamsel, el programa de entrenamiento para DJ</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <location filename="../engine/QueueFile.cpp" line="+153"/>
        <source>not a download list of this program</source>
        <translation>no es una lista de descargas de este programa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1 is not a row</source>
        <translation>la fila %1 no es una fila</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>row %1: &quot;%2&quot; is not a text</source>
        <translation>fila %1: «%2» no es un texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 has no known state</source>
        <translation>la fila %1 no tiene un estado conocido</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <location filename="../frontend/QueueKeeper.cpp" line="+40"/>
        <source>The kept download list &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer la lista de descargas guardada «%1»: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The kept download list could not be read (%1). %2 The download list starts empty.</source>
        <translation>No se pudo leer la lista de descargas guardada (%1). %2 La lista de descargas empieza vacía.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was set aside as &quot;%1&quot;.</source>
        <translation>Se ha guardado aparte como «%1».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It could not be set aside.</source>
        <translation>No se pudo guardar aparte.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n row(s) of the kept download list were left out: their download commands are not ones this program makes.</source>
        <translation>
            <numerusform>Se omitió %n fila de la lista de descargas guardada: sus órdenes de descarga no son de las que crea este programa.</numerusform>
            <numerusform>Se omitieron %n filas de la lista de descargas guardada: sus órdenes de descarga no son de las que crea este programa.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The download list could not be saved to &quot;%1&quot;: %2. The list in this window goes on as it is, but it comes back at the next start only once that folder can be written again.</source>
        <translation>No se pudo guardar la lista de descargas en «%1»: %2. La lista de esta ventana sigue como está, pero solo volverá en el próximo inicio cuando se pueda volver a escribir en esa carpeta.</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <location filename="../engine/QueueProgress.cpp" line="+45"/>
        <source>Downloading %1 of %2 (%3%)</source>
        <extracomment>%1: the running row&apos;s number, %2: the rows in the queue, %3: the share done in per cent.</extracomment>
        <translation>Descargando %1 de %2 (%3&#xa0;%)</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n finished</source>
        <translation>
            <numerusform>%n terminada</numerusform>
            <numerusform>%n terminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already in the folder</source>
        <translation>
            <numerusform>%n ya en la carpeta</numerusform>
            <numerusform>%n ya en la carpeta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n downloaded before</source>
        <translation>
            <numerusform>%n descargada antes</numerusform>
            <numerusform>%n descargadas antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>The queue&apos;s counts one after another: %1 the counts so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queue ended: %1</source>
        <extracomment>%1: what became of the rows (&quot;11 finished, 1 failed&quot;).</extracomment>
        <translation>Cola terminada: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseCheck</name>
    <message>
        <location filename="../updates/ReleaseCheck.cpp" line="+78"/>
        <source>Version %1       Date: %2</source>
        <extracomment>The new release: %1 its version, %2 its date, as the release file gives them.</extracomment>
        <translation>Versión %1       Fecha: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to download ? </source>
        <translation>¿Desea descargarla? </translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <location filename="../frontend/ResultsModel.cpp" line="+76"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <location filename="../app/RunningCopy.cpp" line="+22"/>
        <source>%1: a copy that is already running did not answer, so it was not brought back; this copy ends.</source>
        <translation>%1: una copia que ya se estaba ejecutando no respondió, así que no se ha traído al frente; esta copia termina.</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <location filename="../frontend/SearchPanel.cpp" line="+51"/>
        <source>Search on YouTube:</source>
        <translation>Buscar en YouTube:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words to search for; Enter searches (Ctrl+F)</source>
        <translation>Palabras que buscar; Intro busca (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search (Enter in the search box)</source>
        <translation>Buscar (Intro en el cuadro de búsqueda)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results on Search</source>
        <translation>Resultados por búsqueda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop search</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the search</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Video or PlayList URL:</source>
        <translation>Pegar URL de vídeo o lista de reproducción:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video or playlist address; Enter lists it (Ctrl+L)</source>
        <translation>Dirección de vídeo o lista de reproducción; Intro la carga (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List the address (Enter in the address box)</source>
        <translation>Listar la dirección (Intro en el cuadro de dirección)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All playlist</source>
        <translation>Toda la lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SingleVideo</source>
        <translation>Un solo vídeo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stop listing</source>
        <translation>Detener listado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop listing the address</source>
        <translation>Detener el listado de la dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Click on search result to preview video in web browser.</source>
        <translation>Doble clic en un resultado para ver el vídeo en el navegador web.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the search list check / uncheck: Add file to downloads.</source>
        <translation>Clic en la casilla de la lista de resultados para marcar o desmarcar: añadir el archivo a descargas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the header check / uncheck all files int the list.</source>
        <translation>Clic en la casilla de la cabecera para marcar o desmarcar todos los archivos de la lista.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>READY</source>
        <translation>LISTO</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <location filename="../frontend/SinglePanel.cpp" line="+27"/>
        <source>Video URL:</source>
        <translation>URL del vídeo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check the address (Enter in the address box)</source>
        <translation>Comprobar la dirección (Intro en el cuadro de dirección)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>h:mm:ss</source>
        <extracomment>Hours, minutes and seconds as typed in the box; the colons stay.</extracomment>
        <translation>h:mm:ss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only this part of the video is downloaded: h:mm:ss, m:ss or seconds. Empty: from the start, to the end.</source>
        <translation>Solo se descarga esta parte del vídeo: h:mm:ss, m:ss o segundos. Vacío: desde el principio, hasta el final.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download from</source>
        <translation>Descargar desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download to</source>
        <translation>Descargar hasta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download / Conversion Progress</source>
        <translation>Progreso de descarga / conversión</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+14"/>
        <source>READY</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>check this address</source>
        <comment>Stop it and ...?</comment>
        <translation>comprobar esta dirección</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>download this video</source>
        <comment>Stop it and ...?</comment>
        <translation>descargar este vídeo</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1.</source>
        <comment>a sentence and its full stop</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+62"/>
        <source>The visual style &quot;%1&quot; could not be loaded.</source>
        <translation>No se pudo cargar el estilo visual «%1».</translation>
    </message>
</context>
<context>
    <name>StatusDelegate</name>
    <message>
        <location filename="../frontend/StatusDelegate.cpp" line="+24"/>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting Audio ...</source>
        <translation>Extrayendo audio ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding ID3V2</source>
        <translation>Añadiendo ID3V2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding Cover</source>
        <translation>Añadiendo portada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized</source>
        <translation>No normalizado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Ya está en la carpeta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Retry in %1</source>
        <translation>Reintento en %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normalizing</source>
        <translation>Normalizando</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2%</source>
        <extracomment>A stage, then the share of it done in per cent (&quot;Downloading 45%&quot;).</extracomment>
        <translation>%1 %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TCompanionDownloadWindow</name>
    <message>
        <location filename="../companions/CompanionWindows.cpp" line="+29"/>
        <source>Descargando Gravotte</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading Gravotte&quot;).</extracomment>
        <translation>Descargando Gravotte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ mixing program</source>
        <translation>Programa de mezcla para DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ mixing program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Programa de mezcla para DJ. Aún no está instalado en este equipo. Descargue el instalador e inícielo desde aquí.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Descargando VYK Tamsel</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading VYK Tamsel&quot;).</extracomment>
        <translation>Descargando VYK Tamsel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ training program</source>
        <translation>Programa de entrenamiento para DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ training program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Programa de entrenamiento para DJ. Aún no está instalado en este equipo. Descargue el instalador e inícielo desde aquí.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download %1 kb from %2 kb</source>
        <translation>Descarga: %1 kb de %2 kb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading %1 kb from %2 kb</source>
        <translation>Descargando %1 kb de %2 kb</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Not installed on this computer yet.</source>
        <translation>Aún no está instalado en este equipo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download the installer and start it from here.</source>
        <translation>Descargue el instalador e inícielo desde aquí.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DOWNLOAD</source>
        <extracomment>The download button&apos;s caption, in capitals where the language has them.</extracomment>
        <translation>DESCARGAR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installer download</source>
        <translation>Descarga del instalador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Error downloading URL: %1</source>
        <translation>Error al descargar la URL: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not the expected installer; it was removed.</source>
        <translation>El archivo no es el instalador esperado; se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <location filename="../settings/TConfig.cpp" line="+37"/>
        <source>The folder name holds a line break and cannot be used as the download folder.</source>
        <translation>El nombre de la carpeta contiene un salto de línea y no se puede usar como carpeta de descargas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site may ban an account whose cookies are used. A private window&apos;s cookies are the safer choice: sign in there, save its cookies to a cookies.txt file and close the window.</source>
        <translation>El sitio puede bloquear una cuenta cuyas cookies se usen. Las cookies de una ventana privada son la opción más segura: inicie sesión en ella, guarde sus cookies en un archivo cookies.txt y cierre la ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cookies, the pause and the download options could not be saved in the settings store &quot;%1&quot;.</source>
        <translation>Las cookies, la pausa y las opciones de descarga no se pudieron guardar en el almacén de configuración «%1».</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Config</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the download folder</source>
        <translation>Elegir la carpeta de descargas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Watch the clipboard for video addresses</source>
        <translation>&amp;Vigilar el portapapeles en busca de direcciones de vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A video or playlist address copied in any program is offered in the address box</source>
        <translation>Una dirección de vídeo o de lista de reproducción copiada en cualquier programa se ofrece en el cuadro de dirección</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Cookies</source>
        <translation>&amp;Cookies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <comment>no cookies</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From a browser</source>
        <translation>De un navegador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a cookies.txt file</source>
        <translation>De un archivo cookies.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browser</source>
        <translation>&amp;Navegador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Profile</source>
        <translation>&amp;Perfil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s default profile</source>
        <translation>el perfil predeterminado del navegador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser profile</source>
        <translation>Perfil del navegador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies &amp;file</source>
        <translation>&amp;Archivo de cookies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a cookies.txt file (Netscape format)</source>
        <translation>un archivo cookies.txt (formato Netscape)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Choose the cookies file</source>
        <translation>Elegir el archivo de cookies</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>P&amp;ause between downloads</source>
        <translation>Pa&amp;usa entre descargas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <comment>no pause</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause between downloads, in seconds</source>
        <translation>Pausa entre descargas, en segundos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloads at &amp;once</source>
        <translation>Descargas &amp;simultáneas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloads at once</source>
        <translation>Descargas simultáneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many rows of the download list are fetched at the same time</source>
        <translation>Cuántas filas de la lista de descargas se descargan a la vez</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Takes effect the next time Clipvane starts.</source>
        <translation>Se aplica la próxima vez que se inicie Clipvane.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../companions/TForm3.cpp" line="+31"/>
        <source>VYK Clipvane Help</source>
        <translation>Ayuda de VYK Clipvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help and documents: the quick-start guide, the user manual, and videos and news on the maker&apos;s channel.</source>
        <translation>Ayuda y documentos: la guía de inicio rápido, el manual de usuario y vídeos y novedades en el canal del creador.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help and documents</source>
        <translation>Ayuda y documentos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick-start guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos and news</source>
        <translation>Vídeos y novedades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipvane speaks your language through translations in Qt Linguist&apos;s .ts files; to improve one, open it in Qt Linguist and send it to us.</source>
        <translation>Clipvane habla su idioma gracias a las traducciones de los archivos .ts de Qt Linguist; para mejorar una, ábrala en Qt Linguist y envíenosla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>OPEN PDF</source>
        <extracomment>Opens a PDF document.</extracomment>
        <translation>ABRIR PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CHANNEL</source>
        <extracomment>Opens the maker&apos;s channel on the video site.</extracomment>
        <translation>CANAL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CLOSE</source>
        <extracomment>Closes the help window.</extracomment>
        <translation>CERRAR</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quick start guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maker&apos;s channel</source>
        <translation>El canal del creador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nothing could open the quick-start guide: no program for PDF documents was found.

%1</source>
        <translation>No se pudo abrir la guía de inicio rápido: no se encontró ningún programa para documentos PDF.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The quick-start guide is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>La guía de inicio rápido no está instalada.

Se buscó «%1» en:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the manual: no program for PDF documents was found.

%1</source>
        <translation>No se pudo abrir el manual: no se encontró ningún programa para documentos PDF.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>El manual no está instalado.

Se buscó «%1» en:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the maker&apos;s channel: no web browser was found.

%1</source>
        <translation>No se pudo abrir el canal del creador: no se encontró ningún navegador web.

%1</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/TMain.cpp" line="+57"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Hay descargas en curso. Espere a que terminen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file selected</source>
        <translation>No hay ningún archivo seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: the list is empty.</source>
        <translation>Nada que descargar: la lista está vacía.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: every row is finished.</source>
        <translation>Nada que descargar: todas las filas han terminado.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>V. %1</source>
        <extracomment>The video engine&apos;s version.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Release %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Nothing could open the download folder: no file manager was found.</source>
        <translation>No se pudo abrir la carpeta de descargas: no se encontró ningún gestor de archivos.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Video engine: %1</source>
        <translation>Motor de vídeo: %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>close %1</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;; %1 is the program&apos;s name.</extracomment>
        <translation>cerrar %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The link waits in the address box until the downloads end.</source>
        <translation>El enlace espera en el cuadro de dirección hasta que terminen las descargas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list this link</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>listar este enlace</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 The results shown are older.</source>
        <extracomment>%1 is the sentence that says why the listing failed.</extracomment>
        <translation>%1 Los resultados mostrados son anteriores.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The address copied is in the address box: List URL lists it.</source>
        <translation>La dirección copiada está en el cuadro de dirección: Listar URL la carga en la lista.</translation>
    </message>
    <message>
        <location filename="../app/TMainFrame.cpp" line="+213"/>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Change</source>
        <extracomment>Changes the download folder.</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Download Directory</source>
        <translation>Abrir carpeta de descargas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Video Engine</source>
        <translation>Motor de vídeo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Update the video engine at start</source>
        <translation>Actualizar el motor de vídeo al iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Search and Paste URLs</source>
        <translation>Buscar y pegar URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads (Start and Cancel)</source>
        <translation>Descargas (iniciar y cancelar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search or downloads</source>
        <translation>Búsqueda o descargas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search on YouTube and Multiple Downloads</source>
        <translation>Buscar en YouTube y descargas múltiples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Download</source>
        <translation>Descarga individual</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The look &quot;%1&quot; could not be loaded.</source>
        <translation>No se pudo cargar el aspecto «%1».</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <location filename="../app/Tsplashform.cpp" line="+39"/>
        <source>%1 splash</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Pantalla de inicio de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save videos, or only their sound</source>
        <translation>Guarda vídeos, o solo su sonido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
</TS>
