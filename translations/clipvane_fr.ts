<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlertCaption</name>
    <message>
        <location filename="../controls/AlertCaption.h" line="+15"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <location filename="../settings/CfgFile.cpp" line="+167"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder cannot be created.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>DownloadArgs</name>
    <message>
        <location filename="../engine/EngineArgs.cpp" line="+30"/>
        <source>MP3 Highest available (Recommended)</source>
        <translation>MP3 meilleure disponible (recommandée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>MP3 320 (Best Quality)</source>
        <translation>MP3 320 (meilleure qualité)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>MP3  320 (Force Best Quality) </source>
        <translation>MP3  320 (forcer la meilleure qualité) </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MP3  192 (Force High Quality) </source>
        <translation>MP3  192 (forcer la haute qualité) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 192 (High Quality)</source>
        <translation>MP3 192 (haute qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  128 (Force Mid Quality)</source>
        <translation>MP3  128 (forcer la qualité moyenne)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 128 (Mid Quality)</source>
        <translation>MP3 128 (qualité moyenne)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  96   (Force Low Quality)</source>
        <translation>MP3  96   (forcer la basse qualité)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 96 (Low Quality)</source>
        <translation>MP3 96 (basse qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV Uncompressed</source>
        <translation>WAV non compressé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WAV (Uncompressed)</source>
        <translation>WAV (non compressé)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MAX</source>
        <extracomment>The highest picture the video has.</extracomment>
        <translation>MAX</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>The download folder &quot;%1&quot; contains &quot;$&quot;, which the download engine would read as the start of a variable name and save somewhere else. Please choose a download folder without &quot;$&quot;.</source>
        <translation>Le dossier de téléchargement «&#xa0;%1&#xa0;» contient «&#xa0;$&#xa0;», que le moteur de téléchargement lirait comme le début d’un nom de variable, et il enregistrerait ailleurs. Veuillez choisir un dossier de téléchargement sans «&#xa0;$&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download folder &quot;%1&quot; begins with &quot;~&quot;, which the download engine would replace with your home folder. Please choose a download folder that does not begin with &quot;~&quot;.</source>
        <translation>Le dossier de téléchargement «&#xa0;%1&#xa0;» commence par «&#xa0;~&#xa0;», que le moteur de téléchargement remplacerait par votre dossier personnel. Veuillez choisir un dossier de téléchargement qui ne commence pas par «&#xa0;~&#xa0;».</translation>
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
        <translation>VIDÉO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normalize</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>DownloadOptionsPage</name>
    <message>
        <location filename="../settings/DownloadOptionsPage.cpp" line="+17"/>
        <source>Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.</source>
        <translation>Cochez au moins un type de section que SponsorBlock doit marquer ou supprimer, ou désactivez-le.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Subtitles</source>
        <translation>&amp;Sous-titres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>no subtitles</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download beside the video</source>
        <translation>Télécharger à côté de la vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed in the video</source>
        <translation>Intégrer à la vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>For video downloads</source>
        <translation>Pour les téléchargements de vidéos</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lan&amp;guages</source>
        <translation>Lan&amp;gues</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>for example en,de</source>
        <extracomment>The codes are the engine&apos;s and stay as they are.</extracomment>
        <translation>par exemple en,de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle languages</source>
        <translation>Langues des sous-titres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;uto-generated subtitles count</source>
        <translation>Inclure les sous-titres générés a&amp;utomatiquement</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as chapters</source>
        <translation>Marquer comme chapitres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <comment>SponsorBlock</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What becomes of the sections the SponsorBlock users marked, of the kinds ticked below</source>
        <translation>Ce que deviennent les sections marquées par les utilisateurs de SponsorBlock, pour les types cochés ci-dessous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Just the music: remove the non-music sections</source>
        <translation>&amp;Juste la musique&#xa0;: supprimer les sections non musicales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chooses Remove with the non-music sections: a clean song from a music video</source>
        <translation>Choisit Supprimer avec les sections non musicales&#xa0;: une chanson propre tirée d’un clip musical</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed c&amp;hapters</source>
        <translation>Intégrer les c&amp;hapitres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sp&amp;lit into one file per chapter</source>
        <translation>&amp;Diviser en un fichier par chapitre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spee&amp;d limit</source>
        <translation>&amp;Limite de débit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none; for example 2M for 2 megabytes a second</source>
        <extracomment>&quot;2M&quot; is what the engine reads and stays as it is.</extracomment>
        <translation>aucune&#xa0;; par exemple 2M pour 2 mégaoctets par seconde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit</source>
        <translation>Limite de débit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prox&amp;y</source>
        <translation>Prox&amp;y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none; for example socks5://127.0.0.1:9050</source>
        <translation>aucun&#xa0;; par exemple socks5://127.0.0.1:9050</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every run of the video engine, searches included</source>
        <translation>Pour chaque exécution du moteur vidéo, recherches comprises</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download archive</source>
        <translation>Archive des téléchargements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remember what was downloaded and skip it ne&amp;xt time</source>
        <translation>&amp;Mémoriser ce qui a été téléchargé et l’ignorer la prochaine fois</translation>
    </message>
    <message>
        <location filename="../settings/DownloadSettings.cpp" line="+58"/>
        <source>Spo&amp;nsor</source>
        <translation>Spo&amp;nsor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-pro&amp;motion</source>
        <translation>&amp;Autopromotion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interaction &amp;reminder</source>
        <translation>&amp;Rappel d’interaction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Intro</source>
        <translation>&amp;Intro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou&amp;tro</source>
        <translation>Générique de &amp;fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-music s&amp;ection of a music video</source>
        <translation>Partie non musicale d’un &amp;clip</translation>
    </message>
</context>
<context>
    <name>DownloadsPanel</name>
    <message>
        <location filename="../frontend/DownloadsPanel.cpp" line="+74"/>
        <source>Cancel Download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Item</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why did it fail?</source>
        <translation>Pourquoi cet échec&#xa0;?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Downloaded</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Des téléchargements sont en cours. Veuillez attendre qu’ils se terminent.</translation>
    </message>
</context>
<context>
    <name>EngineErrorText</name>
    <message>
        <location filename="../engine/EngineErrorText.cpp" line="+31"/>
        <source>The site wants a sign-in to show it is not a bot.</source>
        <translation>Le site demande une connexion pour prouver que vous n’êtes pas un robot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site, then try again.</source>
        <translation>Choisissez les cookies d’un navigateur dans lequel vous êtes connecté au site, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is age-restricted: the site wants a signed-in adult.</source>
        <translation>La vidéo est soumise à une limite d’âge&#xa0;: le site demande un adulte connecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site with an adult account, then try again.</source>
        <translation>Choisissez les cookies d’un navigateur dans lequel vous êtes connecté au site avec un compte adulte, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is for the channel&apos;s members only.</source>
        <translation>La vidéo est réservée aux membres de la chaîne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in with a member&apos;s account, then try again.</source>
        <translation>Choisissez les cookies d’un navigateur dans lequel vous êtes connecté avec un compte de membre, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The browser&apos;s cookies could not be read.</source>
        <translation>Les cookies du navigateur n’ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close that browser and try again, or choose another browser or a cookies.txt file.</source>
        <translation>Fermez ce navigateur et réessayez, ou choisissez un autre navigateur ou un fichier cookies.txt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site limits requests from this address for now.</source>
        <translation>Le site limite pour l’instant les requêtes provenant de cette adresse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait a few minutes: the queue waits and tries the row once more by itself. If the site still refuses, wait up to an hour, and set a pause between downloads in the settings.</source>
        <translation>Patientez quelques minutes&#xa0;: la file d’attente patiente et réessaie la ligne d’elle-même. Si le site refuse encore, attendez jusqu’à une heure et définissez une pause entre les téléchargements dans les paramètres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine has no JavaScript runtime for this site.</source>
        <translation>Le moteur vidéo n’a pas d’environnement d’exécution JavaScript pour ce site.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the engine kit: it brings a current engine with the runtime it needs.</source>
        <translation>Récupérez le kit du moteur&#xa0;: il apporte un moteur à jour avec l’environnement d’exécution dont il a besoin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not solve the site&apos;s player challenge.</source>
        <translation>Le moteur vidéo n’a pas pu résoudre le défi du lecteur du site.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine with its runtime solves it.</source>
        <translation>Récupérez ou mettez à jour le kit du moteur&#xa0;: un moteur à jour avec son environnement d’exécution le résout.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the video&apos;s data (HTTP error 403).</source>
        <translation>Le site a refusé les données de la vidéo (erreur HTTP 403).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: the site refuses engines that are out of date.</source>
        <translation>Récupérez ou mettez à jour le kit du moteur&#xa0;: le site refuse les moteurs obsolètes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not read the site&apos;s page.</source>
        <translation>Le moteur vidéo n’a pas pu lire la page du site.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine reads the site as it is today.</source>
        <translation>Récupérez ou mettez à jour le kit du moteur&#xa0;: un moteur à jour lit le site tel qu’il est aujourd’hui.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen quality is not available for this video.</source>
        <translation>La qualité choisie n’est pas disponible pour cette vidéo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another quality (or &quot;Best&quot;) and add the video again.</source>
        <translation>Choisissez une autre qualité (ou la meilleure disponible) et ajoutez de nouveau la vidéo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is private.</source>
        <translation>La vidéo est privée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the people its owner chose can watch it.</source>
        <translation>Seules les personnes choisies par son propriétaire peuvent la regarder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The live event has not begun yet.</source>
        <translation>L’événement en direct n’a pas encore commencé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again once it has begun.</source>
        <translation>Réessayez une fois qu’il aura commencé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video is not available in your country.</source>
        <translation>La vidéo n’est pas disponible dans votre pays.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it where you are.</source>
        <translation>Le site ne la montre pas là où vous êtes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video has been removed from the site.</source>
        <translation>La vidéo a été supprimée du site.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The converter ffmpeg is missing.</source>
        <translation>Le convertisseur ffmpeg est absent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install ffmpeg (Debian: the package &quot;ffmpeg&quot;), then try again.</source>
        <translation>Installez ffmpeg (Debian&#xa0;: le paquet «&#xa0;ffmpeg&#xa0;»), puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk of the download folder is full.</source>
        <translation>Le disque du dossier de téléchargement est plein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on it or choose another download folder.</source>
        <translation>Libérez de la place ou choisissez un autre dossier de téléchargement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page was not found (HTTP error 404).</source>
        <translation>La page est introuvable (erreur HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused access (HTTP error 403).</source>
        <translation>Le site a refusé l’accès (erreur HTTP 403).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site answered with HTTP error %1.</source>
        <translation>Le site a répondu par l’erreur HTTP %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine does not know this address.</source>
        <translation>Le moteur vidéo ne connaît pas cette adresse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a web address the engine can open.</source>
        <translation>Ce n’est pas une adresse web que le moteur peut ouvrir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site could not be found: check the address or the network.</source>
        <translation>Le site est introuvable&#xa0;: vérifiez l’adresse ou le réseau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the connection.</source>
        <translation>Le site a refusé la connexion.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site did not answer in time.</source>
        <translation>Le site n’a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is not available.</source>
        <translation>La vidéo n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it any more, or not to everyone.</source>
        <translation>Le site ne la montre plus, ou pas à tout le monde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The engine&apos;s newest version could not be looked up.</source>
        <translation>La dernière version du moteur n’a pas pu être déterminée.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Choose Browser Cookies...</source>
        <translation>Choisir les cookies du navigateur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the Engine Kit</source>
        <translation>Récupérer le kit du moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Another Quality</source>
        <translation>Choisir une autre qualité</translation>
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
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No yt-dlp build fits this machine (%1, %2).</source>
        <translation>Aucune version de yt-dlp ne convient à cette machine (%1, %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no python3</source>
        <translation>pas de python3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the platform-independent yt-dlp, run by this machine&apos;s %1</source>
        <translation>le yt-dlp indépendant de la plateforme, exécuté par le %1 de cette machine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)</source>
        <translation>le %1 autonome (avec son propre Python&#xa0;; cette machine n’a pas de python3 %2.%3 ou plus récent)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the standalone %1 (its own Python inside; this machine&apos;s %2 is older than %3.%4)</source>
        <translation>le %1 autonome (avec son propre Python&#xa0;; le %2 de cette machine est antérieur à %3.%4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no JavaScript runtime (Deno publishes none for %1)</source>
        <translation>pas d’environnement d’exécution JavaScript (Deno n’en publie aucun pour %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (Deno, the JavaScript runtime the site&apos;s pages need)</source>
        <translation>«&#xa0;%1&#xa0;» (Deno, l’environnement d’exécution JavaScript dont les pages du site ont besoin)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2</source>
        <extracomment>Two things to fetch: %1 the engine, %2 the JavaScript runtime.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, into %2</source>
        <extracomment>%1: what is fetched, %2: the folder it goes into.</extracomment>
        <translation>%1, dans %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Deno is up to date</source>
        <translation>Deno est à jour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The release&apos;s SHA-256 list (%1) has no entry for %2.</source>
        <translation>La liste SHA-256 de la version (%1) ne contient aucune entrée pour %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+241"/>
        <source>No file can be written in %1.</source>
        <translation>Aucun fichier ne peut être écrit dans %1.</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>%1 does not match the SHA-256 digest published with its release.</source>
        <translation>%1 ne correspond pas à l’empreinte SHA-256 publiée avec sa version.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Downloading %1: %2 of %3</source>
        <translation>Téléchargement de %1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading %1: %2</source>
        <translation>Téléchargement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloading %1 from %2</source>
        <translation>Téléchargement de %1 depuis %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>%1 could not be written into %2: %3</source>
        <translation>%1 n’a pas pu être écrit dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 is larger than a SHA-256 list can be.</source>
        <translation>%1 est plus gros qu’une liste SHA-256 ne peut l’être.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no answer from %2 within %L3 s.</source>
        <translation>%1&#xa0;: aucune réponse de %2 en %L3 s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the server answered HTTP %2 for %3.</source>
        <translation>%1&#xa0;: le serveur a répondu HTTP %2 pour %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 arrived incomplete (%2 of %3 bytes).</source>
        <translation>%1 est arrivé incomplet (%2 octets sur %3).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 could not be made executable: %2</source>
        <translation>%1 n’a pas pu être rendu exécutable&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 could not be put in place: %2</source>
        <translation>%1 n’a pas pu être mis en place&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Checking the new yt-dlp</source>
        <translation>Vérification du nouveau yt-dlp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded yt-dlp does not run on this machine: %1</source>
        <translation>Le yt-dlp téléchargé ne fonctionne pas sur cette machine&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The downloaded yt-dlp does not start on this machine: %1</source>
        <translation>Le yt-dlp téléchargé ne démarre pas sur cette machine&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking %1</source>
        <translation>Décompression de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a readable archive.</source>
        <translation>%1 n’est pas une archive lisible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds &quot;%2&quot;, a link or a name outside its folder; it is not used.</source>
        <translation>%1 contient «&#xa0;%2&#xa0;», un lien ou un nom hors de son dossier&#xa0;; il n’est pas utilisé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds no &quot;deno&quot;.</source>
        <translation>%1 ne contient pas de «&#xa0;deno&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;deno&quot; in %1 cannot be read.</source>
        <translation>«&#xa0;deno&#xa0;» dans %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;deno&quot; in %1 is damaged.</source>
        <translation>«&#xa0;deno&#xa0;» dans %1 est endommagé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>deno could not be written into %1: %2</source>
        <translation>deno n’a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;deno&quot; in %1 is shorter than the archive says.</source>
        <translation>«&#xa0;deno&#xa0;» dans %1 est plus court que ne l’indique l’archive.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be written into %2.</source>
        <translation>%1 n’a pas pu être écrit dans %2.</translation>
    </message>
</context>
<context>
    <name>EngineLocation</name>
    <message>
        <location filename="../engine/EngineLaunch.cpp" line="+82"/>
        <source>beside the program</source>
        <extracomment>Where the engine in use is: in the program&apos;s own folder.</extracomment>
        <translation>à côté du programme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>engine kit</source>
        <extracomment>Where the engine in use is: the program&apos;s own engine kit.</extracomment>
        <translation>kit du moteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>system (%1)</source>
        <extracomment>Where the engine in use is: %1 its file on the system.</extracomment>
        <translation>système (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <extracomment>Where the engine in use is: there is no engine.</extracomment>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <location filename="../updates/EngineOffer.cpp" line="+67"/>
        <source>The video engine in use is yt-dlp of unknown version (%1).</source>
        <extracomment>%1: where the engine is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Le moteur vidéo utilisé est yt-dlp, de version inconnue (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine in use is yt-dlp %1 (%2).</source>
        <extracomment>%1: the engine&apos;s version, %2: where it is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Le moteur vidéo utilisé est yt-dlp %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No video engine (yt-dlp) was found on this machine.</source>
        <translation>Aucun moteur vidéo (yt-dlp) n’a été trouvé sur cette machine.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 It is %n days old; the site changes faster than that.</source>
        <extracomment>%1: which engine is in use; %n: its age in days.</extracomment>
        <translation>
            <numerusform>%1 Il a %n jour&#xa0;; le site change plus vite que cela.</numerusform>
            <numerusform>%1 Il a %n jours&#xa0;; le site change plus vite que cela.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 It cannot update itself: &quot;%2&quot;</source>
        <extracomment>%1: which engine is in use, %2: the engine&apos;s own words.</extracomment>
        <translation>%1 Il ne peut pas se mettre à jour lui-même&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1

VYK Clipvane can fetch a current engine of its own and keep it up to date: %2.

Download it now?</source>
        <extracomment>%1: what was found about the engine, %2: what would be fetched, and where.</extracomment>
        <translation>%1

VYK Clipvane peut récupérer son propre moteur à jour et le maintenir à jour&#xa0;: %2.

Le télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask again at start-up</source>
        <translation>Ne plus demander au démarrage</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Fetching the video engine...</source>
        <translation>Récupération du moteur vidéo...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine</source>
        <translation>Moteur vidéo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Engine kit: %1</source>
        <extracomment>%1: what was fetched (&quot;yt-dlp 2025.01.01; Deno.&quot;).</extracomment>
        <translation>Kit du moteur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The engine kit was not fetched: %1 The engine in use stays as it was.</source>
        <translation>Le kit du moteur n’a pas été récupéré&#xa0;: %1 Le moteur utilisé reste tel quel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fetching into %1</source>
        <translation>Récupération dans %1</translation>
    </message>
</context>
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation>un argument contient un caractère NUL</translation>
    </message>
    <message numerus="yes">
        <location line="+52"/>
        <source>it did not start within %n seconds</source>
        <translation>
            <numerusform>il n’a pas démarré en %n seconde</numerusform>
            <numerusform>il n’a pas démarré en %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineUpdater</name>
    <message>
        <location filename="../app/EngineUpdater.cpp" line="+27"/>
        <source>update the video engine</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>mettre à jour le moteur vidéo</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <location filename="../engine/EngineWords.h" line="+78"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Déjà dans le dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded before</source>
        <translation>Déjà téléchargé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site limits requests: trying again in %1</source>
        <translation>Le site limite les requêtes&#xa0;: nouvel essai dans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking Version</source>
        <translation>Vérification de la version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine is UPDATED..</source>
        <translation>Le moteur vidéo est À JOUR..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Engine has been UPDATED..</source>
        <translation>Le moteur vidéo a été MIS À JOUR..</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty search string...</source>
        <translation>Recherche vide...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a valid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video engine printed &quot;%1&quot; as a duration, which is not a number of seconds.</source>
        <translation>Le moteur vidéo a affiché «&#xa0;%1&#xa0;» comme durée, ce qui n’est pas un nombre de secondes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine was not found. It was looked for as &quot;%1&quot; and as &quot;%2&quot; on the PATH.</source>
        <translation>Le moteur vidéo est introuvable. Il a été cherché sous les noms «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» dans le PATH.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine &quot;%1&quot; could not be started: %2</source>
        <translation>Le moteur vidéo «&#xa0;%1&#xa0;» n’a pas pu être démarré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file may not be run. Make it executable (chmod +x) or fetch the engine again.</source>
        <translation>le fichier n’a pas le droit d’être exécuté. Rendez-le exécutable (chmod +x) ou récupérez de nouveau le moteur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine &quot;%1&quot; stopped unexpectedly (signal %2).</source>
        <translation>Le moteur vidéo «&#xa0;%1&#xa0;» s’est arrêté de façon inattendue (signal %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine &quot;%1&quot; failed (exit code %2).</source>
        <translation>Le moteur vidéo «&#xa0;%1&#xa0;» a échoué (code de sortie %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cookies file &quot;%1&quot; could not be read: %2. Choose it again in the settings.</source>
        <translation>Le fichier de cookies «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2. Choisissez-le de nouveau dans les paramètres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cookies file could not be copied to &quot;%1&quot;: %2</source>
        <translation>Le fichier de cookies n’a pas pu être copié vers «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no private folder could be made there</source>
        <translation>aucun dossier privé n’a pu y être créé</translation>
    </message>
</context>
<context>
    <name>FieldProblem</name>
    <message>
        <location filename="../controls/FieldProblem.cpp" line="+22"/>
        <source>Value refused</source>
        <translation>Valeur refusée</translation>
    </message>
</context>
<context>
    <name>GetEngine</name>
    <message>
        <location filename="../app/GetEngine.cpp" line="+42"/>
        <source>Fetching %1</source>
        <translation>Récupération de %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The engine kit was not fetched: %1</source>
        <translation>Le kit du moteur n’a pas été récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The engine kit in %1 is not whole.</source>
        <translation>Le kit du moteur dans %1 est incomplet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The engine kit in %1 is ready: yt-dlp %2</source>
        <translation>Le kit du moteur dans %1 est prêt&#xa0;: yt-dlp %2</translation>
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
            <numerusform>%n téléchargement est en cours</numerusform>
            <numerusform>%n téléchargements sont en cours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is running</source>
        <translation>Un téléchargement est en cours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Stop them and %2?</source>
        <translation>%1. Les arrêter et %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Stop it and %2?</source>
        <translation>%1. L’arrêter et %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and 1 more row waits after them. Stop them and %2?</source>
        <translation>%1 et 1 autre ligne attend après eux. Les arrêter et %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and 1 more row waits after it. Stop it and %2?</source>
        <translation>%1 et 1 autre ligne attend après lui. L’arrêter et %2&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 and %n more rows wait after them. Stop them and %2?</source>
        <translation>
            <numerusform>%1 et %n autre ligne attend après eux. Les arrêter et %2&#xa0;?</numerusform>
            <numerusform>%1 et %n autres lignes attendent après eux. Les arrêter et %2&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %n more rows wait after it. Stop it and %2?</source>
        <translation>
            <numerusform>%1 et %n autre ligne attend après lui. L’arrêter et %2&#xa0;?</numerusform>
            <numerusform>%1 et %n autres lignes attendent après lui. L’arrêter et %2&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 row is not finished. Remove it with the others?</source>
        <translation>1 ligne n’est pas terminée. La retirer avec les autres&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n rows are not finished. Remove them with the others?</source>
        <translation>
            <numerusform>%n ligne n’est pas terminée. La retirer avec les autres&#xa0;?</numerusform>
            <numerusform>%n lignes ne sont pas terminées. Les retirer avec les autres&#xa0;?</numerusform>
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
        <translation>aucun audio MP3 trouvé</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>the audio format changes within the file</source>
        <translation>le format audio change au sein du fichier</translation>
    </message>
</context>
<context>
    <name>Mp3Encoder</name>
    <message>
        <location filename="../engine/Mp3Encoder.cpp" line="+228"/>
        <location line="+63"/>
        <source>encoder error %1</source>
        <translation>erreur de l’encodeur %1</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the encoder could not be set up</source>
        <translation>l’encodeur n’a pas pu être configuré</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the audio ended early</source>
        <translation>l’audio s’est terminé trop tôt</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no info frame</source>
        <translation>pas de trame Info</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unexpected encoder output</source>
        <translation>sortie inattendue de l’encodeur</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>cannot encode %1 Hz with %2 channels</source>
        <translation>impossible d’encoder %1 Hz avec %2 canaux</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>it could not be written whole; the disk may be full</source>
        <translation>il n’a pas pu être écrit en entier&#xa0;; le disque est peut-être plein</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+8"/>
        <source>the joined frames do not add up</source>
        <translation>les trames jointes ne concordent pas</translation>
    </message>
</context>
<context>
    <name>NormalizeHook</name>
    <message>
        <location filename="../engine/NormalizeHook.cpp" line="+36"/>
        <source>Not normalized: the title holds a path separator</source>
        <translation>Non normalisé&#xa0;: le titre contient un séparateur de chemin</translation>
    </message>
</context>
<context>
    <name>Normalizer</name>
    <message>
        <location filename="../engine/Normalizer.cpp" line="+111"/>
        <source>the file changed while it was normalised</source>
        <translation>le fichier a changé pendant sa normalisation</translation>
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
        <translation>aucun audio MP3 trouvé</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normalized</source>
        <translation>Normalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: file not found</source>
        <translation>Non normalisé&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be read</source>
        <translation>Non normalisé&#xa0;: le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no MP3 audio in the file</source>
        <translation>Non normalisé&#xa0;: pas d’audio MP3 dans le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file is silent</source>
        <translation>Non normalisé&#xa0;: le fichier est silencieux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the MP3 encoder failed</source>
        <translation>Non normalisé&#xa0;: l’encodeur MP3 a échoué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no temporary file could be made</source>
        <translation>Non normalisé&#xa0;: aucun fichier temporaire n’a pu être créé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the tag could not be written</source>
        <translation>Non normalisé&#xa0;: l’étiquette n’a pas pu être écrite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be replaced</source>
        <translation>Non normalisé&#xa0;: le fichier n’a pas pu être remplacé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: cancelled</source>
        <translation>Non normalisé&#xa0;: annulé</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the temporary folder &quot;%1&quot; does not exist</source>
        <translation>le dossier temporaire «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
</context>
<context>
    <name>OptionInput</name>
    <message>
        <location filename="../engine/DownloadOptions.cpp" line="+34"/>
        <source>&quot;%1&quot; is not a speed. Write a number of bytes a second, with K, M or G for kilo-, mega- or gigabytes: &quot;2M&quot; is 2 megabytes a second.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une vitesse. Écrivez un nombre d’octets par seconde, avec K, M ou G pour kilo-, méga- ou gigaoctets&#xa0;: «&#xa0;2M&#xa0;» correspond à 2 mégaoctets par seconde.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write the proxy as scheme://host:port, for example &quot;socks5://127.0.0.1:9050&quot; or &quot;http://proxy.example:3128&quot; (schemes: http, https, socks4, socks4a, socks5, socks5h).</source>
        <translation>Écrivez le proxy sous la forme schéma://hôte:port, par exemple «&#xa0;socks5://127.0.0.1:9050&#xa0;» ou «&#xa0;http://proxy.example:3128&#xa0;» (schémas&#xa0;: http, https, socks4, socks4a, socks5, socks5h).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a proxy address. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a proxy address.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse de proxy. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A proxy that asks for a name and password cannot be used here: the settings would keep the password as plain text. Use a proxy without a password, for example a local one that signs in for you.</source>
        <translation>Un proxy qui demande un nom et un mot de passe ne peut pas être utilisé ici&#xa0;: les paramètres conserveraient le mot de passe en clair. Utilisez un proxy sans mot de passe, par exemple un proxy local qui se connecte pour vous.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a list of languages. Write language codes separated by commas, for example &quot;en,de&quot;, &quot;en.*&quot; for every kind of English, or &quot;all&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de langues. Écrivez des codes de langue séparés par des virgules, par exemple «&#xa0;en,de&#xa0;», «&#xa0;en.*&#xa0;» pour toutes les variantes de l’anglais, ou «&#xa0;all&#xa0;».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.</source>
        <translation>Écrivez-le sous la forme h:mm:ss, m:ss ou en secondes, par exemple 1:02:30.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to start from. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un point de départ valide. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to stop at. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un point de fin valide. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The part to download cannot end at the very start.</source>
        <translation>La partie à télécharger ne peut pas se terminer au tout début.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The part to download must start before it ends: From %1 comes after To %2.</source>
        <extracomment>&quot;From&quot; and &quot;To&quot; are the captions of the time range&apos;s two fields.</extracomment>
        <translation>La partie à télécharger doit commencer avant de finir&#xa0;: «&#xa0;De&#xa0;» %1 vient après «&#xa0;À&#xa0;» %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not the address of a SponsorBlock server. Write it as https://host, for example &quot;https://sponsor.ajay.app&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas l’adresse d’un serveur SponsorBlock. Écrivez-la sous la forme https://hôte, par exemple «&#xa0;https://sponsor.ajay.app&#xa0;».</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../frontend/OptionsPanel.cpp" line="+39"/>
        <source>Normalize 0 Db ( recommended ) </source>
        <translation>Normaliser à 0 dB (recommandé) </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Select Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Audio quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video format</source>
        <translation>Format vidéo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio or video</source>
        <translation>Audio ou vidéo</translation>
    </message>
</context>
<context>
    <name>PanelLook</name>
    <message>
        <location filename="../frontend/PanelLook.cpp" line="+28"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List URL</source>
        <translation>Lister l’URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Downloads</source>
        <translation>Ajouter aux téléchargements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check URL</source>
        <translation>Vérifier l’URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update the video engine now</source>
        <translation>Mettre à jour le moteur vidéo maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update the video engine at start</source>
        <translation>Mettre à jour le moteur vidéo au démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Gravotte, the DJ mixing program</source>
        <translation>VYK Gravotte, le programme de mixage pour DJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Tamsel, the DJ training program</source>
        <translation>VYK Tamsel, le programme d’entraînement pour DJ</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <location filename="../engine/QueueFile.cpp" line="+153"/>
        <source>not a download list of this program</source>
        <translation>pas une liste de téléchargements de ce programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1 is not a row</source>
        <translation>la ligne %1 n’est pas une ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>row %1: &quot;%2&quot; is not a text</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 has no known state</source>
        <translation>la ligne %1 n’a pas d’état connu</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <location filename="../frontend/QueueKeeper.cpp" line="+40"/>
        <source>The kept download list &quot;%1&quot; could not be read: %2</source>
        <translation>La liste de téléchargements conservée «&#xa0;%1&#xa0;» n’a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The kept download list could not be read (%1). %2 The download list starts empty.</source>
        <translation>La liste de téléchargements conservée n’a pas pu être lue (%1). %2 La liste de téléchargements démarre vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was set aside as &quot;%1&quot;.</source>
        <translation>Elle a été mise de côté sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It could not be set aside.</source>
        <translation>Elle n’a pas pu être mise de côté.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n row(s) of the kept download list were left out: their download commands are not ones this program makes.</source>
        <translation>
            <numerusform>%n ligne de la liste de téléchargements conservée a été écartée&#xa0;: ses commandes de téléchargement ne sont pas de celles que crée ce programme.</numerusform>
            <numerusform>%n lignes de la liste de téléchargements conservée ont été écartées&#xa0;: leurs commandes de téléchargement ne sont pas de celles que crée ce programme.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The download list could not be saved to &quot;%1&quot;: %2. The list in this window goes on as it is, but it comes back at the next start only once that folder can be written again.</source>
        <translation>La liste de téléchargements n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2. La liste de cette fenêtre continue telle quelle, mais elle ne reviendra au prochain démarrage qu’une fois ce dossier de nouveau accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <location filename="../engine/QueueProgress.cpp" line="+45"/>
        <source>Downloading %1 of %2 (%3%)</source>
        <extracomment>%1: the running row&apos;s number, %2: the rows in the queue, %3: the share done in per cent.</extracomment>
        <translation>Téléchargement %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n finished</source>
        <translation>
            <numerusform>%n terminé</numerusform>
            <numerusform>%n terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already in the folder</source>
        <translation>
            <numerusform>%n déjà dans le dossier</numerusform>
            <numerusform>%n déjà dans le dossier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n downloaded before</source>
        <translation>
            <numerusform>%n déjà téléchargé</numerusform>
            <numerusform>%n déjà téléchargés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n échoué</numerusform>
            <numerusform>%n échoués</numerusform>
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
        <translation>File d’attente terminée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseCheck</name>
    <message>
        <location filename="../updates/ReleaseCheck.cpp" line="+78"/>
        <source>Version %1       Date: %2</source>
        <extracomment>The new release: %1 its version, %2 its date, as the release file gives them.</extracomment>
        <translation>Version %1       Date&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to download ? </source>
        <translation>Voulez-vous la télécharger&#xa0;? </translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <location filename="../frontend/ResultsModel.cpp" line="+76"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <location filename="../app/RunningCopy.cpp" line="+22"/>
        <source>%1: a copy that is already running did not answer, so it was not brought back; this copy ends.</source>
        <translation>%1&#xa0;: une copie déjà en cours d’exécution n’a pas répondu, elle n’a donc pas été ramenée au premier plan&#xa0;; cette copie se termine.</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <location filename="../frontend/SearchPanel.cpp" line="+51"/>
        <source>Search on YouTube:</source>
        <translation>Rechercher sur YouTube&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words to search for; Enter searches (Ctrl+F)</source>
        <translation>Mots à rechercher&#xa0;; Entrée lance la recherche (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search (Enter in the search box)</source>
        <translation>Rechercher (Entrée dans le champ de recherche)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results on Search</source>
        <translation>Résultats par recherche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the search</source>
        <translation>Arrêter la recherche en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Video or PlayList URL:</source>
        <translation>Coller l’URL d’une vidéo ou d’une playlist&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video or playlist address; Enter lists it (Ctrl+L)</source>
        <translation>Adresse d’une vidéo ou d’une playlist&#xa0;; Entrée la liste (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List the address (Enter in the address box)</source>
        <translation>Lister l’adresse (Entrée dans le champ d’adresse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All playlist</source>
        <translation>Toute la playlist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SingleVideo</source>
        <translation>Vidéo seule</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stop listing</source>
        <translation>Arrêter le listage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop listing the address</source>
        <translation>Arrêter le listage de l’adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Click on search result to preview video in web browser.</source>
        <translation>Double-cliquez sur un résultat pour prévisualiser la vidéo dans le navigateur web.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the search list check / uncheck: Add file to downloads.</source>
        <translation>Cochez ou décochez la case d’un résultat pour l’ajouter aux téléchargements ou l’en retirer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the header check / uncheck all files int the list.</source>
        <translation>Cochez ou décochez la case de l’en-tête pour tous les fichiers de la liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <location filename="../frontend/SinglePanel.cpp" line="+27"/>
        <source>Video URL:</source>
        <translation>URL de la vidéo&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check the address (Enter in the address box)</source>
        <translation>Vérifier l’adresse (Entrée dans le champ d’adresse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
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
        <translation>Seule cette partie de la vidéo est téléchargée&#xa0;: h:mm:ss, m:ss ou secondes. Vide&#xa0;: depuis le début, jusqu’à la fin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download from</source>
        <translation>Télécharger depuis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download to</source>
        <translation>Télécharger jusqu’à</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download / Conversion Progress</source>
        <translation>Progression du téléchargement / de la conversion</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+14"/>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>check this address</source>
        <comment>Stop it and ...?</comment>
        <translation>vérifier cette adresse</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>download this video</source>
        <comment>Stop it and ...?</comment>
        <translation>télécharger cette vidéo</translation>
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
        <translation>Le style visuel «&#xa0;%1&#xa0;» n’a pas pu être chargé.</translation>
    </message>
</context>
<context>
    <name>StatusDelegate</name>
    <message>
        <location filename="../frontend/StatusDelegate.cpp" line="+24"/>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting Audio ...</source>
        <translation>Extraction de l’audio...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding ID3V2</source>
        <translation>Ajout de l’ID3V2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding Cover</source>
        <translation>Ajout de la pochette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized</source>
        <translation>Non normalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Déjà dans le dossier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Retry in %1</source>
        <translation>Nouvel essai dans %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normalizing</source>
        <translation>Normalisation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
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
        <translation>Téléchargement de Gravotte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ mixing program</source>
        <translation>Programme de mixage pour DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ mixing program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Programme de mixage pour DJ. Pas encore installé sur cet ordinateur. Téléchargez le programme d’installation et lancez-le d’ici.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Descargando VYK Tamsel</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading VYK Tamsel&quot;).</extracomment>
        <translation>Téléchargement de VYK Tamsel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ training program</source>
        <translation>Programme d’entraînement pour DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ training program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Programme d’entraînement pour DJ. Pas encore installé sur cet ordinateur. Téléchargez le programme d’installation et lancez-le d’ici.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download %1 kb from %2 kb</source>
        <translation>Téléchargé&#xa0;: %1 Ko sur %2 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading %1 kb from %2 kb</source>
        <translation>Téléchargement&#xa0;: %1 Ko sur %2 Ko</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Not installed on this computer yet.</source>
        <translation>Pas encore installé sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download the installer and start it from here.</source>
        <translation>Téléchargez le programme d’installation et lancez-le d’ici.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DOWNLOAD</source>
        <extracomment>The download button&apos;s caption, in capitals where the language has them.</extracomment>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installer download</source>
        <translation>Téléchargement du programme d’installation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Error downloading URL: %1</source>
        <translation>Erreur lors du téléchargement de l’URL&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not the expected installer; it was removed.</source>
        <translation>Le fichier n’est pas le programme d’installation attendu&#xa0;; il a été supprimé.</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <location filename="../settings/TConfig.cpp" line="+37"/>
        <source>The folder name holds a line break and cannot be used as the download folder.</source>
        <translation>Le nom du dossier contient un saut de ligne et ne peut pas servir de dossier de téléchargement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site may ban an account whose cookies are used. A private window&apos;s cookies are the safer choice: sign in there, save its cookies to a cookies.txt file and close the window.</source>
        <translation>Le site peut bannir un compte dont les cookies sont utilisés. Les cookies d’une fenêtre de navigation privée sont un choix plus sûr&#xa0;: connectez-vous-y, enregistrez ses cookies dans un fichier cookies.txt et fermez la fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cookies, the pause and the download options could not be saved in the settings store &quot;%1&quot;.</source>
        <translation>Les cookies, la pause et les options de téléchargement n’ont pas pu être enregistrés dans le fichier de paramètres «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Config</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Watch the clipboard for video addresses</source>
        <translation>S&amp;urveiller le presse-papiers pour les adresses de vidéos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A video or playlist address copied in any program is offered in the address box</source>
        <translation>Une adresse de vidéo ou de playlist copiée dans n’importe quel programme est proposée dans le champ d’adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download options</source>
        <translation>Options de téléchargement</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From a browser</source>
        <translation>Depuis un navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a cookies.txt file</source>
        <translation>Depuis un fichier cookies.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browser</source>
        <translation>&amp;Navigateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Profile</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s default profile</source>
        <translation>le profil par défaut du navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser profile</source>
        <translation>Profil du navigateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies &amp;file</source>
        <translation>&amp;Fichier de cookies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a cookies.txt file (Netscape format)</source>
        <translation>un fichier cookies.txt (format Netscape)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Choose the cookies file</source>
        <translation>Choisir le fichier de cookies</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>P&amp;ause between downloads</source>
        <translation>P&amp;ause entre les téléchargements</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause between downloads, in seconds</source>
        <translation>Pause entre les téléchargements, en secondes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloads at &amp;once</source>
        <translation>Téléchargements &amp;simultanés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloads at once</source>
        <translation>Téléchargements simultanés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many rows of the download list are fetched at the same time</source>
        <translation>Nombre de lignes de la liste de téléchargements récupérées en même temps</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Takes effect the next time Clipvane starts.</source>
        <translation>Prend effet au prochain démarrage de Clipvane.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../companions/TForm3.cpp" line="+31"/>
        <source>VYK Clipvane Help</source>
        <translation>Aide de VYK Clipvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help and documents: the quick-start guide, the user manual, and videos and news on the maker&apos;s channel.</source>
        <translation>Aide et documents&#xa0;: le guide de démarrage rapide, le manuel d’utilisation, ainsi que des vidéos et des actualités sur la chaîne de l’éditeur.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help and documents</source>
        <translation>Aide et documents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick-start guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User manual</source>
        <translation>Manuel d’utilisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos and news</source>
        <translation>Vidéos et actualités</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipvane speaks your language through translations in Qt Linguist&apos;s .ts files; to improve one, open it in Qt Linguist and send it to us.</source>
        <translation>Clipvane parle votre langue grâce aux traductions des fichiers .ts de Qt Linguist&#xa0;; pour en améliorer une, ouvrez-la dans Qt Linguist et envoyez-la-nous.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>OPEN PDF</source>
        <extracomment>Opens a PDF document.</extracomment>
        <translation>OUVRIR PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CHANNEL</source>
        <extracomment>Opens the maker&apos;s channel on the video site.</extracomment>
        <translation>CHAÎNE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CLOSE</source>
        <extracomment>Closes the help window.</extracomment>
        <translation>FERMER</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quick start guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maker&apos;s channel</source>
        <translation>La chaîne de l’éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nothing could open the quick-start guide: no program for PDF documents was found.

%1</source>
        <translation>Rien n’a pu ouvrir le guide de démarrage rapide&#xa0;: aucun programme pour les documents PDF n’a été trouvé.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The quick-start guide is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Le guide de démarrage rapide n’est pas installé.

«&#xa0;%1&#xa0;» a été cherché dans&#xa0;:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the manual: no program for PDF documents was found.

%1</source>
        <translation>Rien n’a pu ouvrir le manuel&#xa0;: aucun programme pour les documents PDF n’a été trouvé.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Le manuel n’est pas installé.

«&#xa0;%1&#xa0;» a été cherché dans&#xa0;:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the maker&apos;s channel: no web browser was found.

%1</source>
        <translation>Rien n’a pu ouvrir la chaîne de l’éditeur&#xa0;: aucun navigateur web n’a été trouvé.

%1</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/TMain.cpp" line="+57"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Des téléchargements sont en cours. Veuillez attendre qu’ils se terminent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: the list is empty.</source>
        <translation>Rien à télécharger&#xa0;: la liste est vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: every row is finished.</source>
        <translation>Rien à télécharger&#xa0;: toutes les lignes sont terminées.</translation>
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
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Nothing could open the download folder: no file manager was found.</source>
        <translation>Rien n’a pu ouvrir le dossier de téléchargement&#xa0;: aucun gestionnaire de fichiers n’a été trouvé.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Video engine: %1</source>
        <translation>Moteur vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>close %1</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;; %1 is the program&apos;s name.</extracomment>
        <translation>fermer %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The link waits in the address box until the downloads end.</source>
        <translation>Le lien attend dans le champ d’adresse jusqu’à la fin des téléchargements.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list this link</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>lister ce lien</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 The results shown are older.</source>
        <extracomment>%1 is the sentence that says why the listing failed.</extracomment>
        <translation>%1 Les résultats affichés sont plus anciens.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The address copied is in the address box: List URL lists it.</source>
        <translation>L’adresse copiée est dans le champ d’adresse&#xa0;: «&#xa0;Lister l’URL&#xa0;» la liste.</translation>
    </message>
    <message>
        <location filename="../app/TMainFrame.cpp" line="+213"/>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Change</source>
        <extracomment>Changes the download folder.</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Download Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Video Engine</source>
        <translation>Moteur vidéo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Update the video engine at start</source>
        <translation>Mettre à jour le moteur vidéo au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto update</source>
        <translation>Mise à jour auto</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Search and Paste URLs</source>
        <translation>Rechercher et coller des URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads (Start and Cancel)</source>
        <translation>Téléchargements (démarrer et annuler)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search or downloads</source>
        <translation>Recherche ou téléchargements</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search on YouTube and Multiple Downloads</source>
        <translation>Recherche sur YouTube et téléchargements multiples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Download</source>
        <translation>Téléchargement unique</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The look &quot;%1&quot; could not be loaded.</source>
        <translation>L’apparence «&#xa0;%1&#xa0;» n’a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <location filename="../app/Tsplashform.cpp" line="+39"/>
        <source>%1 splash</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Écran d’accueil de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save videos, or only their sound</source>
        <translation>Enregistrez des vidéos, ou seulement leur son</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
